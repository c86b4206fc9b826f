#pragma once
// The main window: frame count, image size, the preview and the four commands.
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/Spin.h"

class TForm1 : public TForm {
public:
    TForm1();

    TPanel* Panel1;
    TGroupBox* GroupBox1;
    TSpinEdit* SpinEdit1;
    TRadioGroup* RadioGroup1;
    TButton* Button1;
    TButton* Button2;
    TButton* Button4;
    TButton* Button3;

    // The template for the current frame count on `Canvas`, a surface of W x H.
    void DrawWeb(TCanvas* Canvas, int W, int H);
    // "Frame" followed by the current frame count, such as Frame12.
    void FrameName(String& Text);

    void SpinEdit1Change(TObject* Sender);
    void Button1Click(TObject* Sender); // Print
    void Button2Click(TObject* Sender); // Save
    void Button3Click(TObject* Sender); // Exit
    void Button4Click(TObject* Sender); // About
    void FormResize(TObject* Sender);

private:
    void CreateControls();
    void DrawPreview();

    // Once a preview has been drawn, a resize draws it again at the new size.
    bool PreviewShown = false;
};

extern TForm1* Form1;

// The part of Text before ("-") or after ("+") the first Separator; any other
// Which leaves Part as it is.
void SplitPart(const String& Text, const String& Separator, const String& Which, String& Part);
