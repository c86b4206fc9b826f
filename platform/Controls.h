#pragma once
// The standard controls the window needs: panel, group box, radio group and
// push button, each a thin handle on a Qt widget that the parent widget owns.
#include "platform/Graphics.h"

#include <QFont>
#include <QList>
#include <QStringList>
#include <functional>
#include <initializer_list>

class QWidget;
class QButtonGroup;

class TObject {
public:
    virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

enum TAlign { alNone, alRight };

class TWinControl : public TObject {
public:
    explicit TWinControl(QWidget* widget) : W(widget) {}
    QWidget* Widget() const { return W; }
    // Where children of this control put their widgets.
    virtual QWidget* ClientWidget() const { return W; }

    void SetBounds(int left, int top, int width, int height);
    int Width() const;
    int Height() const;
    virtual void SetFont(const TFont& font);
    void SetFocus();

    TAlign Align = alNone;

    // Drops the event handlers, so that nothing reaches a form being destroyed.
    virtual void ClearEvents() {}

    // The widgets that take the focus in turn when Tab reaches this control.
    virtual QList<QWidget*> TabWidgets() const;

protected:
    // Calls an event handler through the application's error handling.
    void Fire(const TNotifyEvent& handler);

private:
    QWidget* W;
};

// Keyboard focus moves through these controls in this order with Tab.
void SetTabChain(std::initializer_list<TWinControl*> controls);

class TPanel : public TWinControl {
public:
    explicit TPanel(TWinControl* parent);
};

class TGroupBox : public TWinControl {
public:
    TGroupBox(TWinControl* parent, const String& caption);
};

class TRadioGroup : public TWinControl {
public:
    TRadioGroup(TWinControl* parent, const String& caption, const QStringList& items);
    const QStringList& Items() const { return FItems; }
    int ItemIndex() const;
    void SetItemIndex(int index);
    // All its buttons; only the checked one takes the focus from Tab.
    QList<QWidget*> TabWidgets() const override;

private:
    void UpdateTabStop();

    QStringList FItems;
    QButtonGroup* Group;
};

class TButton : public TWinControl {
public:
    TButton(TWinControl* parent, const String& caption);
    void Click();
    TNotifyEvent OnClick;
    void ClearEvents() override { OnClick = nullptr; }
};

QFont ToQFont(const TFont& font);
