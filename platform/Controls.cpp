#include "platform/Controls.h"
#include "platform/Guard.h"

#include <QButtonGroup>
#include <QFrame>
#include <QKeyEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

QFont ToQFont(const TFont& font)
{
    QFont result(font.Name);
    result.setPixelSize(font.Height());
    return result;
}

void TWinControl::SetBounds(int left, int top, int width, int height)
{
    W->setGeometry(left, top, width, height);
}

int TWinControl::Width() const { return W->width(); }
int TWinControl::Height() const { return W->height(); }

void TWinControl::SetFont(const TFont& font)
{
    W->setFont(ToQFont(font));
}

void TWinControl::SetFocus()
{
    W->setFocus(Qt::OtherFocusReason);
}

void TWinControl::Fire(const TNotifyEvent& handler)
{
    if (handler)
        RunGuarded([&] { handler(this); });
}

QList<QWidget*> TWinControl::TabWidgets() const
{
    return {W->focusProxy() ? W->focusProxy() : W};
}

void SetTabChain(std::initializer_list<TWinControl*> controls)
{
    QWidget* previous = nullptr;
    for (TWinControl* control : controls)
        for (QWidget* widget : control->TabWidgets()) {
            if (previous)
                QWidget::setTabOrder(previous, widget);
            previous = widget;
        }
}

TPanel::TPanel(TWinControl* parent) : TWinControl(new QFrame(parent->ClientWidget()))
{
    auto* frame = static_cast<QFrame*>(Widget());
    // Qt's nearest to a raised inner bevel inside a lowered outer one: an etched box.
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame->setLineWidth(1);
    frame->setAutoFillBackground(true);
}

TGroupBox::TGroupBox(TWinControl* parent, const String& caption)
    : TWinControl(new QGroupBox(caption, parent->ClientWidget()))
{
}

TRadioGroup::TRadioGroup(TWinControl* parent, const String& caption, const QStringList& items)
    : TWinControl(new QGroupBox(caption, parent->ClientWidget())), FItems(items)
{
    auto* box = static_cast<QGroupBox*>(Widget());
    Group = new QButtonGroup(box);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 2, 0, 2);
    column->setSpacing(0);
    // A narrow column: keep the gap between a button's circle and its text small.
    box->setStyleSheet(QStringLiteral("QRadioButton { spacing: 1px; }"));
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], box);
        Group->addButton(button, i);
        column->addWidget(button);
    }
    // Only the checked button is a Tab stop, so Tab enters the group at the
    // choice made and leaves it after one stop; arrow keys move between buttons.
    QObject::connect(Group, &QButtonGroup::idToggled, box, [this] { UpdateTabStop(); });
    UpdateTabStop();
}

void TRadioGroup::UpdateTabStop()
{
    const int stop = ItemIndex() >= 0 ? ItemIndex() : 0;
    for (QAbstractButton* button : Group->buttons())
        button->setFocusPolicy(Group->id(button) == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

int TRadioGroup::ItemIndex() const
{
    return Group->checkedId();
}

void TRadioGroup::SetItemIndex(int index)
{
    if (QAbstractButton* button = Group->button(index))
        button->setChecked(true);
}

QList<QWidget*> TRadioGroup::TabWidgets() const
{
    QList<QWidget*> buttons;
    for (QAbstractButton* button : Group->buttons())
        buttons << button;
    return buttons;
}

namespace {

// Enter and Return click the focused button, as on Windows and in GTK programs;
// a Qt button outside a dialog takes only Space.
class EnterClicks : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        static_cast<QPushButton*>(watched)->click();
        return true;
    }
};

} // namespace

TButton::TButton(TWinControl* parent, const String& caption)
    : TWinControl(new QPushButton(caption, parent->ClientWidget()))
{
    Widget()->installEventFilter(new EnterClicks(Widget()));
    QObject::connect(static_cast<QPushButton*>(Widget()), &QPushButton::clicked, Widget(),
                     [this] { Fire(OnClick); });
}

void TButton::Click()
{
    static_cast<QPushButton*>(Widget())->click();
}
