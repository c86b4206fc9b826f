#include "platform/Forms.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QIcon>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QWidget>

namespace {
TApplication TheApplication;
}

TApplication* Application = &TheApplication;

// The window's client area: shows the kept surface and hands resizes to the form.
class FormWidget : public QWidget {
public:
    explicit FormWidget(TForm* form) : Form(form) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawImage(0, 0, Form->Surface);
        // Moved to a screen of another density: make the surface anew for it,
        // once this paint is over.
        if (Form->Surface.devicePixelRatio() != devicePixelRatioF())
            QMetaObject::invokeMethod(this, [this] { Form->ClientResized(); }, Qt::QueuedConnection);
    }

    void resizeEvent(QResizeEvent*) override { Form->ClientResized(); }

private:
    TForm* Form;
};

TApplication::TApplication()
{
    SetErrorReporter([](const String& message) noexcept { Application->ShowException(message); });
}

TApplication::~TApplication()
{
    // This runs among the exit handlers, after Qt's own statics are gone, where
    // destroying widgets would crash; Run has already cleaned up in a normal run.
    for (auto& form : Forms)
        (void)form.release();
    (void)OwnQt.release();
}

void TApplication::Initialize()
{
    if (!QApplication::instance()) {
        // The program takes no arguments: Qt sees only the program's name.
        static int argc = 1;
        static char name[] = "tessaline";
        static char* argv[] = {name, nullptr};
        OwnQt = std::make_unique<QApplication>(argc, argv);
    }
    QApplication::setApplicationDisplayName(Title);
    // The program's own icon, when it carries one among its resources.
    if (QFile::exists(QStringLiteral(":/icon.svg")))
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon.svg")));
    // The window was laid out with Windows faces; use the nearest ones we ship with.
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐゴシック"),
                               {QStringLiteral("IPAPGothic"), QStringLiteral("VL PGothic"),
                                QStringLiteral("Noto Sans CJK JP")});
}

int TApplication::Run()
{
    if (!MainForm)
        return 0;
    MainForm->Show();
    const int status = QApplication::exec();
    DestroyForms();
    return status;
}

void TApplication::DestroyForms()
{
    while (!Forms.empty())
        Forms.pop_back();
    MainForm = nullptr;
}

void TApplication::ShowException(const String& message) noexcept
{
    try {
        QWidget* parent = MainForm ? MainForm->Widget() : nullptr;
        QMessageBox box(QMessageBox::Critical, Title, message, QMessageBox::Ok, parent);
        box.exec();
    } catch (...) {
        // Nothing left to report with; the event loop must not see an exception.
    }
}

TForm::TForm() : TWinControl(new FormWidget(this))
{
    Widget()->setAttribute(Qt::WA_OpaquePaintEvent);
    SurfaceCanvas.OnChange = [this] { Widget()->update(); };
    NewSurface();
}

TForm::~TForm()
{
    for (auto& control : Components)
        control->ClearEvents();
    OnResize = nullptr;
    SurfaceCanvas.Detach();
    delete Widget();
}

void TForm::SetCaption(const String& caption) { Widget()->setWindowTitle(caption); }
String TForm::Caption() const { return Widget()->windowTitle(); }
void TForm::SetClientSize(int width, int height) { Widget()->resize(width, height); }
int TForm::ClientWidth() const { return Widget()->width(); }
int TForm::ClientHeight() const { return Widget()->height(); }

void TForm::SetColor(TColor color)
{
    FColor = color;
    NewSurface();
}

void TForm::SetFont(const TFont& font)
{
    TWinControl::SetFont(font);
    SurfaceCanvas.Font = font;
}

void TForm::SetSystemMenuOnly()
{
    Widget()->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                             Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
}

TCanvas* TForm::Canvas() { return &SurfaceCanvas; }

QImage TForm::SurfaceImage() const { return Surface.copy(); }

void TForm::NewSurface()
{
    SurfaceCanvas.Detach();
    // Device pixels of the screen, so the preview stays sharp on high-density screens.
    const qreal ratio = Widget()->devicePixelRatioF();
    Surface = QImage(Widget()->size().expandedTo(QSize(1, 1)) * ratio, QImage::Format_RGB32);
    Surface.setDevicePixelRatio(ratio);
    Surface.fill(ColorToQColor(FColor));
    SurfaceCanvas.Attach(&Surface);
    Widget()->update();
}

void TForm::ClientResized()
{
    for (auto& control : Components)
        if (control->Align == alRight && control->Widget()->parentWidget() == Widget())
            control->SetBounds(ClientWidth() - control->Width(), 0, control->Width(),
                               ClientHeight());
    if (Surface.deviceIndependentSize() == QSizeF(Widget()->size()) &&
        Surface.devicePixelRatio() == Widget()->devicePixelRatioF())
        return;
    NewSurface();
    Fire(OnResize);
}

void TForm::Show()
{
    if (Position == poDesktopCenter) {
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect frame = Widget()->frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            Widget()->move(frame.topLeft());
        }
    }
    Widget()->show();
    Widget()->activateWindow();
    if (ActiveControl)
        ActiveControl->SetFocus();
}

void TForm::Close() { Widget()->close(); }
