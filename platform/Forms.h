#pragma once
// The application object and the form: the message loop, the error box around
// every event handler, and a window whose drawing surface keeps what is drawn on it.
#include "platform/Controls.h"
#include "platform/Guard.h"
#include "platform/PaintCanvas.h"

#include <QImage>
#include <memory>
#include <utility>
#include <vector>

class TForm;

class QApplication;

class TApplication : public TObject {
public:
    TApplication();
    ~TApplication() override;
    String Title = QStringLiteral("Tessaline Generator");
    TForm* MainForm = nullptr;

    // Brings up Qt (unless a QApplication exists already) and maps the font
    // faces the windows ask for onto faces this system has.
    void Initialize();

    // Creates a form; the first one becomes the main form. The application owns it.
    template <class T>
    void CreateForm(T*& reference)
    {
        auto form = std::make_unique<T>();
        reference = form.get();
        if (!MainForm)
            MainForm = form.get();
        Forms.push_back(std::move(form));
    }

    // Shows the main form and runs the message loop until it closes. Returns the exit status.
    int Run();

    // Runs an event handler; an exception that leaves it is shown in an error box
    // and goes no further, so the window stays usable.
    template <class F>
    void Guard(F&& handler) noexcept
    {
        RunGuarded(std::forward<F>(handler));
    }

    void ShowException(const String& message) noexcept;

    // Destroys the forms; used by Run and by tests that build windows of their own.
    void DestroyForms();

private:
    std::vector<std::unique_ptr<TForm>> Forms;
    std::unique_ptr<QApplication> OwnQt; // when Initialize had to bring Qt up
};

extern TApplication* Application;

enum TPosition { poDesigned, poDesktopCenter };

class TForm : public TWinControl {
public:
    TForm();
    ~TForm() override;

    void SetCaption(const String& caption);
    String Caption() const;
    void SetClientSize(int width, int height);
    int ClientWidth() const;
    int ClientHeight() const;
    void SetColor(TColor color);
    void SetFont(const TFont& font) override;
    // The window keeps no minimise and maximise boxes, only the system menu and close box.
    void SetSystemMenuOnly();

    TPosition Position = poDesigned;
    TWinControl* ActiveControl = nullptr;

    // The window's drawing surface: what is drawn stays until drawn over, and is
    // shown again at every repaint. A resize starts a fresh surface in the window colour.
    TCanvas* Canvas();
    // A copy of the surface as it is now.
    QImage SurfaceImage() const;

    TNotifyEvent OnResize;

    void Show();
    void Close();

    // Makes a control owned by this form.
    template <class T, class... Args>
    T* Own(Args&&... args)
    {
        auto control = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = control.get();
        Components.push_back(std::move(control));
        return raw;
    }

private:
    friend class FormWidget;
    void ClientResized();
    void NewSurface();

    TColor FColor = clBtnFace;
    QImage Surface;
    TPaintCanvas SurfaceCanvas;
    std::vector<std::unique_ptr<TWinControl>> Components;
};
