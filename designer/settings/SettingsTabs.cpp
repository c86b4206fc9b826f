#include "designer/settings/SettingsTabs.h"
#include "designer/DesignDocument.h"
#include "designer/settings/RangeControl.h"
#include "designer/settings/RingSettings.h"
#include "designer/settings/RingsList.h"
#include "designer/settings/SettingsPanel.h"
#include "designer/settings/TabLetters.h"
#include "designer/settings/TimingHelper.h"
#include "designer/settings/TurntableSection.h"

#include <QHBoxLayout>
#include <QTabBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// A page that scrolls only when the window is made too small for it, and never
// cuts its rows at the side: it is as wide as its widest row, with room for a scroll bar.
class PageArea : public QScrollArea {
public:
    QSize minimumSizeHint() const override
    {
        return QSize(widget()->minimumSizeHint().width() + verticalScrollBar()->sizeHint().width(),
                     QScrollArea::minimumSizeHint().height());
    }
    QSize sizeHint() const override
    {
        return widget()->sizeHint() + QSize(verticalScrollBar()->sizeHint().width(), 0);
    }
};

// A page that keeps its parts at the top, side by side.
QScrollArea* ScrollingPage(std::initializer_list<QWidget*> columns)
{
    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    for (QWidget* column : columns) {
        auto* stack = new QVBoxLayout;
        stack->addWidget(column);
        stack->addStretch(1);
        row->addLayout(stack, 1);
    }
    auto* area = new PageArea;
    area->setWidget(content);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return area;
}

QWidget* Stacked(std::initializer_list<QWidget*> parts)
{
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* part : parts)
        layout->addWidget(part);
    return column;
}

} // namespace

SettingsTabs::SettingsTabs(DesignDocument* document, QWidget* window, QWidget* parent)
    : QTabWidget(parent), Panel(new SettingsPanel(document)), Timing(new TimingHelper(document)),
      Turntable(new TurntableSection(document)), Range(new RangeControl(document)), Document(document)
{
    setObjectName(QStringLiteral("settingsTabs"));
    addTab(ScrollingPage({Panel, Timing}), tr("Object and Timing"));
    addTab(ScrollingPage({Stacked({Turntable, Panel->RimRings})}), tr("Turntable and Camera"));
    addTab(ScrollingPage({Panel->PictureRings}), tr("Rings"));
    addTab(ScrollingPage({Range}), tr("Part of the Animation"));
    // The helper keeps its room while there is no design, so the dock is as wide before the first file as after.
    QSizePolicy keep = Timing->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    Timing->setSizePolicy(keep);
    Panel->RimRings->show();
    Panel->PictureRings->show();
    new TabLetters(window, this);
    connect(Document, &DesignDocument::Changed, this, &SettingsTabs::Follow);
    Follow();
}

void SettingsTabs::Follow()
{
    const bool disc = Document->Design().settings.toy == Toy::Disc, empty = Document->IsEmpty();
    setTabVisible(TurntablePage, disc && !empty);
    setTabVisible(RingsPage, disc && !empty);
    setTabVisible(PartPage, !empty);
    Timing->setVisible(!empty); // the panel says how to get a design meanwhile
}

QSize SettingsTabs::WholeSize() const
{
    QSize whole;
    for (int i = 0; i < count(); ++i)
        whole = whole.expandedTo(widget(i)->sizeHint());
    // The tab bar and the frame round the pages.
    return whole + QSize(12, tabBar()->sizeHint().height() + 12);
}
