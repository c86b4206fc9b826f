/*
 * Builds the main window in code and keeps its preview in step with the spin edit. A change of the
 * frame count draws the template over the whole client area and sets PreviewShown; from then on a
 * resize draws it again. DrawWeb is shared by the preview, Save and Print, which differ only in
 * the canvas and size they pass, and the frame count is read from the spin edit at each call.
 */
#include "ui/Unit1.h"
#include "drawing/Web.h"

TForm1* Form1 = nullptr;

TForm1::TForm1()
{
    CreateControls();
}

void TForm1::CreateControls()
{
    SetCaption(QStringLiteral("Tessaline Generator"));
    SetSystemMenuOnly();
    SetClientSize(382, 304);
    Position = poDesktopCenter;
    SetColor(clBtnFace);
    TFont font;
    font.Name = QStringLiteral("Arial");
    font.SetHeight(16);
    font.Color = clWindowText;
    SetFont(font);

    TFont panelFont;
    panelFont.Name = QStringLiteral("ＭＳ Ｐゴシック");
    panelFont.SetHeight(12);

    Panel1 = Own<TPanel>(this);
    // 277 + 105 = 382, the client width, so the panel already touches the right edge that alRight
    // then holds it to.
    Panel1->SetBounds(277, 0, 105, 304);
    Panel1->Align = alRight;
    Panel1->SetFont(panelFont);

    GroupBox1 = Own<TGroupBox>(Panel1, QStringLiteral("Frame"));
    GroupBox1->SetBounds(8, 8, 89, 49);

    SpinEdit1 = Own<TSpinEdit>(GroupBox1);
    SpinEdit1->SetBounds(8, 15, 57, 26);
    // A copy, so the larger height does not reach the panel's font.
    TFont spinFont = panelFont;
    spinFont.SetHeight(16);
    SpinEdit1->SetFont(spinFont);
    SpinEdit1->MinValue = 9;
    SpinEdit1->MaxValue = 36;
    SpinEdit1->SetMaxLength(2);
    SpinEdit1->SetValue(12); // before OnChange is set: the first preview waits for a change
    SpinEdit1->OnChange = [this](TObject* sender) { SpinEdit1Change(sender); };

    RadioGroup1 = Own<TRadioGroup>(Panel1, QStringLiteral("BMP Size"),
                                   QStringList{QStringLiteral("640*480"), QStringLiteral("800*600"),
                                               QStringLiteral("1280*960"), QStringLiteral("1600*1200")});
    RadioGroup1->SetBounds(8, 64, 89, 105);
    RadioGroup1->SetItemIndex(0);

    const auto button = [this](const char* caption, int top, void (TForm1::*handler)(TObject*)) {
        TButton* b = Own<TButton>(Panel1, QString::fromLatin1(caption));
        b->SetBounds(32, top, 65, 25);
        // The handler is captured by value because the lambda outlives this call.
        b->OnClick = [this, handler](TObject* sender) { (this->*handler)(sender); };
        return b;
    };
    Button1 = button("Print", 176, &TForm1::Button1Click);
    Button2 = button("Save", 204, &TForm1::Button2Click);
    Button4 = button("About", 232, &TForm1::Button4Click);
    Button3 = button("Exit", 264, &TForm1::Button3Click);

    // Button4 comes before Button3 because About stands above Exit, so Tab runs from top to
    // bottom.
    SetTabChain({SpinEdit1, RadioGroup1, Button1, Button2, Button4, Button3});
    ActiveControl = SpinEdit1;
    OnResize = [this](TObject* sender) { FormResize(sender); };
}

void TForm1::DrawWeb(TCanvas* Canvas, int W, int H)
{
    // The value may lie outside 9 to 36 while text is being typed, so DrawWebTemplate has to cope
    // with counts such as 0 or -3.
    DrawWebTemplate(*Canvas, W, H, SpinEdit1->Value());
}

void TForm1::FrameName(String& Text)
{
    Text = QStringLiteral("Frame") + IntToStr(SpinEdit1->Value());
}

void TForm1::DrawPreview()
{
    DrawWeb(Canvas(), ClientWidth(), ClientHeight());
    PreviewShown = true;
}

void TForm1::SpinEdit1Change(TObject*)
{
    DrawPreview();
}

void TForm1::FormResize(TObject*)
{
    if (PreviewShown)
        DrawPreview();
}
