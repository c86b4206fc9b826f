// The window's commands: Print, Save, About and Exit.
#include "platform/Bitmap.h"
#include "platform/Dialogs.h"
#include "platform/Printers.h"
#include "ui/Unit1.h"

void TForm1::Button2Click(TObject*)
{
    // An index outside the list would give an empty string here, not a crash.
    const String choice = RadioGroup1->Items().value(RadioGroup1->ItemIndex());
    TBitmap bitmap; // released on every path out of this command
    String part;
    // For "640*480" the "-" call yields "640" for the width, and the "+" call below yields "480"
    // for the height.
    SplitPart(choice, QStringLiteral("*"), QStringLiteral("-"), part);
    bitmap.SetWidth(StrToInt(part));
    SplitPart(choice, QStringLiteral("*"), QStringLiteral("+"), part);
    bitmap.SetHeight(StrToInt(part));
    DrawWeb(bitmap.Canvas(), bitmap.Width(), bitmap.Height());
    String name;
    FrameName(name);
    // With 12 frames this is "Frame12.BMP", without a folder, so it is relative to the current
    // directory.
    bitmap.SaveToFile(name + QStringLiteral(".BMP"));
}

void TForm1::Button1Click(TObject*)
{
    if (MessageDlg(QStringLiteral("Print OK"), mtConfirmation, {mbOK, mbCancel}, 0) != mrOk)
        return;
    TPrinter* printer = Printer();
    printer->SetOrientation(poLandscape);
    String name;
    FrameName(name);
    printer->Title = name;
    printer->BeginDoc();
    try {
        // The page size is passed as W and H, so the print fills the page whatever BMP size is
        // chosen.
        DrawWeb(printer->Canvas(), printer->PageWidth(), printer->PageHeight());
        printer->EndDoc();
    } catch (...) {
        // A job that failed halfway is dropped, so the next Print can start afresh.
        printer->Abort();
        throw;
    }
}

void TForm1::Button4Click(TObject*)
{
    // Writes on the same canvas as the preview and leaves PreviewShown alone, so the next preview
    // draws over this text.
    TCanvas* canvas = Canvas();
    canvas->Font.Color = clBlack;
    canvas->Font.Size = 12;
    canvas->TextOut(10, 10, QStringLiteral("Tessaline for Phenakisti Disc"));
    canvas->TextOut(10, 40, QStringLiteral("2010/1/31 Version 2"));
    canvas->TextOut(10, 70, QStringLiteral("Made by the Tessaline developers"));
}

void TForm1::Button3Click(TObject*)
{
    Close();
}
