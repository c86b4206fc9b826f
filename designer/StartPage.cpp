/*
 * Builds the page of ways to start: three fixed buttons wired straight to FileCommands, and under
 * them a list of recent files. The fixed part is made once in the constructor, while the list is
 * thrown away and rebuilt from FileCommands each time the page is shown.
 */
#include "designer/StartPage.h"
#include "designer/FileCommands.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// No Alt letters here: the window's are all taken, and the File menu has each of these with its own.
QPushButton* StartButton(const QString& text, const QString& about)
{
    auto* button = new QPushButton(text);
    button->setToolTip(about);
    button->setMinimumWidth(320);
    button->setStyleSheet(QStringLiteral("text-align: left; padding: 8px 12px;"));
    return button;
}

QLabel* Heading(const QString& text)
{
    auto* label = new QLabel(text);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.2);
    label->setFont(font);
    return label;
}

} // namespace

StartPage::StartPage(FileCommands* files, QWidget* parent) : QWidget(parent), Files(files)
{
    setObjectName(QStringLiteral("startPage"));
    Open = StartButton(tr("Open an Animation, Pictures or a Video…"),
                       tr("A GIF, WebP, APNG, a video, pictures or a design file (Ctrl+O); or drop them here"));
    BlankDisc = StartButton(tr("New Blank Disc"), tr("A disc of empty boxes to print, draw in and scan back"));
    Scan = StartButton(tr("Open Scan…"), tr("A scan or photo of a disc page drawn on"));
    // The list has a widget of its own so that it can be hidden whole and searched for its buttons
    // without finding the three fixed ones.
    RecentList = new QWidget;
    RecentRows = new QVBoxLayout(RecentList);
    RecentRows->setContentsMargins(0, 0, 0, 0);

    auto* column = new QVBoxLayout;
    column->addWidget(Heading(tr("Start a disc, a zoetrope or a praxinoscope")));
    column->addWidget(Open);
    column->addWidget(BlankDisc);
    column->addWidget(Scan);
    column->addSpacing(16);
    column->addWidget(RecentList);
    // This is the page's own layout. The buttons and the list were made without a parent; nesting
    // their column in it makes them the page's children, which it deletes with itself.
    auto* centred = new QHBoxLayout(this);
    centred->addStretch(1);
    auto* middle = new QVBoxLayout;
    middle->addStretch(1);
    middle->addLayout(column);
    // Spare height is split 1 to 2, so the column sits above the middle: 300 spare pixels put 100
    // above it and 200 below.
    middle->addStretch(2);
    centred->addLayout(middle);
    centred->addStretch(1);

    connect(Open, &QPushButton::clicked, Files, &FileCommands::Open);
    connect(BlankDisc, &QPushButton::clicked, Files, &FileCommands::NewBlankDisc);
    connect(Scan, &QPushButton::clicked, Files, &FileCommands::OpenScan);
}

QList<QPushButton*> StartPage::Recent() const
{
    // Searching by type leaves out the heading, which is a label in the same widget.
    return RecentList->findChildren<QPushButton*>();
}

void StartPage::showEvent(QShowEvent* event)
{
    // Done before the page is seen. A file added to the recent ones while the page stays visible
    // is listed at the next show.
    ListRecent();
    QWidget::showEvent(event);
}

void StartPage::ListRecent()
{
    // takeAt hands over the layout item but not its widget, which is still a child of RecentList;
    // without deleting both, old rows would pile up. It returns null once the layout is empty,
    // which ends the loop.
    while (QLayoutItem* item = RecentRows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const QStringList recent = Files->RecentFiles();
    RecentList->setVisible(!recent.isEmpty());
    if (recent.isEmpty())
        return;
    RecentRows->addWidget(Heading(tr("Opened lately")));
    for (const QString& path : recent) {
        // Only the file name is on the button; the full path in the tip tells apart two files of
        // the same name.
        QPushButton* button = StartButton(QFileInfo(path).fileName(), path);
        button->setFlat(true);
        button->setAccessibleName(tr("Open %1").arg(QFileInfo(path).fileName()));
        RecentRows->addWidget(button);
        // The path is copied into the lambda because the loop's reference is gone by the time of a
        // click. Deleting the button at the next rebuild ends the connection.
        connect(button, &QPushButton::clicked, Files, [this, path] { Files->OpenPaths({path}); });
    }
}
