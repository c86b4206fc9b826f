/*
 * Assembles a spin edit from a line edit and two arrow buttons, and keeps no number of its own:
 * the edit's text is the state, parsed again whenever the value is asked for. Arrow presses and
 * the Up and Down keys meet in Step, which reads the value, adds to it and writes bounded text
 * back. An event filter on the edit sees key presses first and reports when focus moves away, at
 * which point out-of-range text is corrected. Typed, stepped and corrected text all end in the
 * edit's textChanged signal, the one place that raises OnChange.
 */
#include "platform/Spin.h"
#include "platform/SpinText.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>

std::function<void()> MessageBeep = [] { QApplication::beep(); };

namespace {

// Hands the edit's key presses and focus loss to the spin edit.
class SpinFilter : public QObject {
public:
    SpinFilter(QObject* parent, std::function<bool(QKeyEvent*)> onKey, std::function<void()> onLeave)
        : QObject(parent), OnKey(std::move(onKey)), OnLeave(std::move(onLeave)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // True swallows the key before the edit sees it; false lets the edit handle it as usual.
        if (event->type() == QEvent::KeyPress)
            return OnKey(static_cast<QKeyEvent*>(event));
        // Only a move to another control counts as leaving, not the window losing
        // the activation to a dialog: the focus comes back here with the window.
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                OnLeave();
        }
        return false;
    }

private:
    std::function<bool(QKeyEvent*)> OnKey;
    std::function<void()> OnLeave;
};

QToolButton* ArrowButton(QWidget* parent, Qt::ArrowType arrow)
{
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    // Keeps focus in the edit while an arrow is used, so stepping does not set off the correction
    // made on leaving.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRepeat(true);
    button->setAutoRepeatDelay(400);
    button->setAutoRepeatInterval(100);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    button->setFixedWidth(15);
    return button;
}

} // namespace

TSpinEdit::TSpinEdit(TWinControl* parent) : TWinControl(new QWidget(parent->ClientWidget()))
{
    FEdit = new QLineEdit(Widget());
    FUp = ArrowButton(Widget(), Qt::UpArrow);
    FDown = ArrowButton(Widget(), Qt::DownArrow);

    auto* arrows = new QVBoxLayout;
    arrows->setContentsMargins(0, 0, 0, 0);
    arrows->setSpacing(0);
    arrows->addWidget(FUp);
    arrows->addWidget(FDown);
    auto* row = new QHBoxLayout(Widget());
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(FEdit);
    row->addLayout(arrows);
    Widget()->setFocusProxy(FEdit);
    // A screen reader names the field and its arrows by the box that holds them ("Frame").
    if (auto* box = qobject_cast<QGroupBox*>(parent->ClientWidget())) {
        // The ampersand marks a shortcut letter in the title and must not be read out: "&Left"
        // becomes "Left".
        const QString name = box->title().remove(u'&');
        FEdit->setAccessibleName(name);
        FUp->setAccessibleName(QCoreApplication::translate("TSpinEdit", "%1 up").arg(name));
        FDown->setAccessibleName(QCoreApplication::translate("TSpinEdit", "%1 down").arg(name));
    }

    // Pasted text obeys the same character rule as typed keys.
    const QString allowed = QRegularExpression::escape(QStringLiteral("+-") + SpinText::DecimalSeparator());
    // Escaping keeps "-" a literal inside the brackets instead of a range. The pattern checks
    // characters, not form or bounds, and lets the field be empty.
    FEdit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9%1]*").arg(allowed)), FEdit));

    FEdit->installEventFilter(new SpinFilter(
        FEdit, [this](QKeyEvent* key) { return FilterKey(key->key(), key->text()); },
        [this] { FocusLeft(); }));
    QObject::connect(FEdit, &QLineEdit::textChanged, Widget(), [this](const QString& text) {
        if (text == LastText)
            return;
        // Stored before the event fires, so a handler that changes the text again is compared with
        // the current text.
        LastText = text;
        Fire(OnChange);
    });
    // Steps at the press itself and at every auto-repeat, not at the release.
    QObject::connect(FUp, &QToolButton::pressed, Widget(), [this] { Step(Increment); });
    QObject::connect(FDown, &QToolButton::pressed, Widget(), [this] { Step(-Increment); });
}

void TSpinEdit::SetMaxLength(int length) { FEdit->setMaxLength(length); }

int TSpinEdit::Value() const
{
    return SpinText::ValueOf(FEdit->text(), MinValue);
}

int TSpinEdit::CheckValue(int value) const
{
    return SpinText::Bounded(value, MinValue, MaxValue);
}

void TSpinEdit::SetValue(int value) { SetText(IntToStr(CheckValue(value))); }

String TSpinEdit::Text() const { return FEdit->text(); }

void TSpinEdit::SetText(const String& text)
{
    // Setting equal text would still move the cursor and drop the selection and undo history.
    if (text != FEdit->text())
        FEdit->setText(text);
}

void TSpinEdit::Step(int delta)
{
    // Added in 64 bits because INT_MAX + 1 would overflow an int. With bounds 0 to 100, 98 stepped
    // by 5 gives 103, which SetValue brings back to 100.
    const long long next = static_cast<long long>(Value()) + delta;
    SetValue(static_cast<int>(std::clamp<long long>(next, INT_MIN, INT_MAX)));
    FEdit->selectAll();
}

bool TSpinEdit::FilterKey(int key, const QString& text)
{
    switch (key) {
    case Qt::Key_Up:
        Step(Increment);
        return true;
    case Qt::Key_Down:
        Step(-Increment);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter is consumed here, so it does not travel on to a dialog's default button.
        MessageBeep();
        return true;
    default:
        break;
    }
    // Keys without text, such as Home, skip this loop and reach the edit.
    for (QChar c : text) {
        if (!SpinText::IsValidChar(c)) {
            MessageBeep();
            return true;
        }
    }
    return false;
}

void TSpinEdit::FocusLeft()
{
    SetText(SpinText::AfterLeaving(Text(), MinValue, MaxValue));
}
