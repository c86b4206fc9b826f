/*
 * Puts the tools, the palette, the canvas, a caption and the thumbnail strip into one panel and
 * wires them to each other. Choices of tool, width, colour and onion skin go straight to the
 * canvas, which holds them. A picked thumbnail is shown by the canvas, and the canvas's
 * PictureShown leads to ShowWhere, which marks the thumbnail and writes the caption. Strokes and
 * the strip's requests to add, delete or move leave as the pane's own signals, and the pictures
 * come back in through SetPictures.
 */
#include "designer/canvas/DrawingPane.h"
#include "designer/canvas/DrawingCanvas.h"
#include "designer/canvas/PictureStrip.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QShortcut>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

namespace {

// Felt-tip pens as a classroom's box holds them.
const QList<QColor> FeltTips{Qt::black,           QColor(0x80, 0x4a, 0x2a), QColor(0xe5, 0x2a, 0x2a), QColor(0xf5, 0x8a, 0x1f),
                             QColor(0xf5, 0xd0, 0x1f), QColor(0x2e, 0xa0, 0x44), QColor(0x1f, 0x6f, 0xd8), QColor(0x8a, 0x3f, 0xc0),
                             QColor(0xf0, 0x7a, 0xb8), QColor(0x80, 0x80, 0x80)};

QIcon Swatch(QColor colour)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

} // namespace

DrawingPane::DrawingPane(QWidget* parent) : QWidget(parent)
{
    // The canvas has to exist before MakeTools runs, which reads its pen width. These widgets get
    // their parent, and so their owner, when the layout takes them in.
    Sheet = new DrawingCanvas;
    Pictures = new PictureStrip;
    Where = new QLabel;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(MakeTools());
    layout->addWidget(MakePalette());
    layout->addWidget(Sheet, 1);
    layout->addWidget(Where);
    layout->addWidget(Pictures);
    connect(Sheet, &DrawingCanvas::Drawn, this, &DrawingPane::Drawn);
    connect(Sheet, &DrawingCanvas::Stroking, this, &DrawingPane::Stroking);
    connect(Sheet, &DrawingCanvas::PictureShown, this, &DrawingPane::ShowWhere);
    // ShowWhere selects the thumbnail again when the canvas answers, but PictureStrip::Select
    // blocks the list's signals, so no second Picked follows.
    connect(Pictures, &PictureStrip::Picked, Sheet, &DrawingCanvas::ShowPicture);
    connect(Pictures, &PictureStrip::AddAsked, this, &DrawingPane::AddAsked);
    connect(Pictures, &PictureStrip::DeleteAsked, this, &DrawingPane::DeleteAsked);
    connect(Pictures, &PictureStrip::MoveAsked, this, &DrawingPane::MoveAsked);
    AddKey(QKeySequence(Qt::Key_Period), [this] { Sheet->ShowNext(); });
    AddKey(QKeySequence(Qt::Key_Comma), [this] { Sheet->ShowPrevious(); });
}

void DrawingPane::AddKey(const QKeySequence& key, const std::function<void()>& run)
{
    auto* shortcut = new QShortcut(key, this);
    // The keys are plain letters and punctuation, so they work only while the focus is in the pane
    // or one of its children, not across the whole window.
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(shortcut, &QShortcut::activated, this, run);
}

QWidget* DrawingPane::MakeTools()
{
    // Two rows, the tools and the onion skin, so that the pane fits beside the view on a laptop.
    auto* row = new QWidget;
    auto* rows = new QVBoxLayout(row);
    rows->setContentsMargins(0, 0, 0, 0);
    auto* layout = new QHBoxLayout;
    rows->addLayout(layout);
    // A QActionGroup is exclusive by default, and an action created with the group as its parent
    // joins it, so checking one tool unchecks the last.
    Tools = new QActionGroup(this);
    const struct {
        QString name;
        Qt::Key key;
        DrawingTool tool;
    } tools[] = {{tr("&Pen"), Qt::Key_B, DrawingTool::Pen},
                 {tr("&Eraser"), Qt::Key_E, DrawingTool::Eraser},
                 {tr("&Line"), Qt::Key_L, DrawingTool::Line},
                 {tr("&Fill"), Qt::Key_F, DrawingTool::Fill}};
    for (const auto& tool : tools) {
        auto* action = new QAction(tool.name, Tools);
        action->setCheckable(true);
        // Checking an action in code does not emit triggered, so the canvas is not told; the pen
        // is its starting tool as well.
        action->setChecked(tool.tool == DrawingTool::Pen);
        // The ampersand marks the menu letter and is taken out for the tip: "&Pen" with Key_B
        // gives "Pen (B)".
        action->setToolTip(tr("%1 (%2)").arg(QString(tool.name).remove(u'&'), QKeySequence(tool.key).toString()));
        connect(action, &QAction::triggered, this, [this, t = tool.tool] { Sheet->SetTool(t); });
        auto* button = new QToolButton;
        button->setDefaultAction(action);
        button->setFocusPolicy(Qt::TabFocus);
        layout->addWidget(button);
        // The key triggers the action rather than calling SetTool, so the button shows as checked
        // just as after a click.
        AddKey(QKeySequence(tool.key), [action] { action->trigger(); });
    }
    Width = new QSpinBox;
    Width->setAccessibleName(tr("Pen width"));
    Width->setRange(1, 200);
    Width->setSuffix(tr(" px"));
    Width->setValue(int(Sheet->PenWidth()));
    connect(Width, &QSpinBox::valueChanged, this, [this](int width) { Sheet->SetPenWidth(width); });
    layout->addWidget(new QLabel(tr("Width:")));
    layout->addWidget(Width);
    Onion = new QCheckBox(tr("Onion skin"));
    // The check box and the two counts start from OnionSkin's own defaults, which the canvas also
    // starts with. They are set before the connections below, so building the row does not call
    // UpdateOnion.
    Onion->setChecked(true);
    Before = new QSpinBox;
    Before->setAccessibleName(tr("Onion skin: pictures before"));
    Before->setRange(0, MaxOnionPictures);
    Before->setValue(OnionSkin{}.before);
    After = new QSpinBox;
    After->setAccessibleName(tr("Onion skin: pictures after"));
    After->setRange(0, MaxOnionPictures);
    After->setValue(OnionSkin{}.after);
    for (QSpinBox* box : {Before, After})
        connect(box, &QSpinBox::valueChanged, this, &DrawingPane::UpdateOnion);
    connect(Onion, &QCheckBox::toggled, this, &DrawingPane::UpdateOnion);
    layout->addStretch();
    // The same variable now stands for the second row; the first is already owned by rows.
    layout = new QHBoxLayout;
    rows->addLayout(layout);
    layout->addWidget(Onion);
    layout->addWidget(new QLabel(tr("before:")));
    layout->addWidget(Before);
    layout->addWidget(new QLabel(tr("after:")));
    layout->addWidget(After);
    layout->addStretch();
    return row;
}

QWidget* DrawingPane::MakePalette()
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    for (const QColor& colour : FeltTips) {
        auto* button = new QToolButton;
        button->setIcon(Swatch(colour));
        button->setAccessibleName(colour.name());
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QToolButton::clicked, this, [this, colour] { Sheet->SetColour(colour); });
        layout->addWidget(button);
    }
    auto* any = new QToolButton;
    any->setText(tr("Any Colour…"));
    any->setFocusPolicy(Qt::TabFocus);
    connect(any, &QToolButton::clicked, this, [this] {
        // The dialog returns an invalid colour when it is cancelled, and the pen then keeps the
        // one it had.
        const QColor chosen = QColorDialog::getColor(Sheet->Colour(), this, tr("Pen Colour"));
        if (chosen.isValid())
            Sheet->SetColour(chosen);
    });
    layout->addWidget(any);
    layout->addStretch();
    return row;
}

// Sends all three settings together, whichever control changed, so the canvas never holds a
// mixture of old and new ones.
void DrawingPane::UpdateOnion()
{
    Sheet->SetOnion(OnionSkin{Onion->isChecked(), Before->value(), After->value()});
}

void DrawingPane::SetPictures(const QList<QImage>& pictures)
{
    // The canvas and the strip both need the new pictures before ShowWhere, which reads the
    // canvas's count and index and selects a row in the strip.
    Sheet->SetPictures(pictures);
    Pictures->SetPictures(pictures);
    // A felt-tip's line, a fortieth of the picture (half a millimetre in a 21 mm box at 300 dpi);
    // set again only for pictures of another size.
    if (!pictures.isEmpty() && pictures[0].width() != PictureWidth) {
        PictureWidth = pictures[0].width();
        // A 248 pixel square gives 248 / 40 = 6; 60 pixels would give 1 and is raised to 2, and
        // 2000 would give 50 and is held at 24. Changing the spin box passes the width on to the
        // canvas.
        Width->setValue(std::clamp(std::max(pictures[0].width(), pictures[0].height()) / 40, 2, 24));
    }
    ShowWhere(Sheet->Shown());
}

void DrawingPane::ShowWhere(int index)
{
    Pictures->Select(index);
    // The index counts from 0 and the caption from 1.
    Where->setText(Sheet->Count() == 0 ? tr("No pictures to draw on yet: File > New Drawing makes some.")
                                       : tr("Picture %1 of %2").arg(index + 1).arg(Sheet->Count()));
}
