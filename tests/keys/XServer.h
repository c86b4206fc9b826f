#pragma once
// A private X server for tests that press keys as a person does: Xvfb on a
// display number it picks itself, with the openbox window manager when it is
// installed, both ended with the object. DISPLAY is set for this process, so
// Qt's xcb platform and xdotool use it.
#include <QString>
#include <sys/types.h>

class XServer {
public:
    // `screen` as Xvfb takes it: width x height x depth.
    explicit XServer(const char* screen = "1280x1024x24");
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    bool Running() const { return Problem.isEmpty(); }
    QString Problem; // why there is no server, in one sentence

private:
    QString StartServer(const char* screen);
    pid_t Server = -1;
    pid_t Manager = -1;
};

// Sends keys to whatever has the keyboard focus, through xdotool, such as
// "ctrl+z" or "alt+f"; several are pressed one after the other. False when
// xdotool failed.
bool PressKeys(const QStringList& keys);
// Types text into the focused widget.
bool TypeText(const QString& text);
