// Linked with one room of the disc engine whole and only the rooms it names:
// the program is never run; that it links is the check.
int main() { return 0; }
