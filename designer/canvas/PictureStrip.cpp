/*
 * Shows the pictures as numbered thumbnails and turns clicks into signals, without changing any
 * picture itself. SetPictures fits the rows to the list it is given, Select marks one, and both
 * block the list's signals, so only a row change made in the list itself comes out as Picked. Each
 * path ends in UpdateButtons, which matches the buttons to the count and the current row.
 */
#include "designer/canvas/PictureStrip.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int ThumbnailSide = 56;

QIcon Thumbnail(const QImage& picture)
{
    // Keeps the picture's proportions within the square: 248 by 496 becomes 28 by 56. The white
    // ground stands in for paper under transparent pixels.
    QImage shown(picture.size().scaled(ThumbnailSide, ThumbnailSide, Qt::KeepAspectRatio), QImage::Format_RGB32);
    shown.fill(Qt::white);
    QPainter painter(&shown);
    painter.setRenderHint(QPainter::SmoothPixmapTransform); // thin lines stay in the small picture
    painter.drawImage(shown.rect(), picture);
    painter.setPen(Qt::lightGray); // a blank picture's edge
    // A one-pixel outline is drawn one pixel beyond the rectangle's width and height, so without
    // the -1 its right and bottom sides would fall outside the image.
    painter.drawRect(shown.rect().adjusted(0, 0, -1, -1));
    return QIcon(QPixmap::fromImage(shown));
}

QToolButton* TextButton(const QString& text)
{
    auto* button = new QToolButton;
    button->setText(text);
    return button;
}

} // namespace

PictureStrip::PictureStrip(QWidget* parent) : QWidget(parent)
{
    List = new QListWidget;
    List->setAccessibleName(tr("Pictures"));
    List->setViewMode(QListView::IconMode);
    List->setFlow(QListView::LeftToRight);
    List->setWrapping(false);
    List->setMovement(QListView::Static);
    List->setIconSize(QSize(ThumbnailSide, ThumbnailSide));
    List->setFixedHeight(ThumbnailSide + 40);
    List->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Add = TextButton(tr("Add"));
    Duplicate = TextButton(tr("Duplicate"));
    Delete = TextButton(tr("Delete"));
    Earlier = TextButton(tr("Earlier"));
    Later = TextButton(tr("Later"));
    Earlier->setToolTip(tr("Move the picture one place earlier"));
    Later->setToolTip(tr("Move the picture one place later"));
    auto* buttons = new QHBoxLayout; // a row over the thumbnails: the strip stays low
    for (QToolButton* button : {Add, Duplicate, Delete, Earlier, Later}) {
        button->setFocusPolicy(Qt::TabFocus);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(buttons);
    layout->addWidget(List);
    connect(List, &QListWidget::currentRowChanged, this, [this](int row) {
        UpdateButtons();
        if (row >= 0)
            emit Picked(row);
    });
    connect(Add, &QToolButton::clicked, this, [this] { emit AddAsked(Selected(), false); });
    connect(Duplicate, &QToolButton::clicked, this, [this] { emit AddAsked(Selected(), true); });
    connect(Delete, &QToolButton::clicked, this, [this] { emit DeleteAsked(Selected()); });
    connect(Earlier, &QToolButton::clicked, this, [this] { emit MoveAsked(Selected(), -1); });
    connect(Later, &QToolButton::clicked, this, [this] { emit MoveAsked(Selected(), +1); });
    UpdateButtons();
}

int PictureStrip::Selected() const
{
    // The current row is -1 when nothing is selected; requests then name the first picture.
    return std::max(0, List->currentRow());
}

void PictureStrip::SetPictures(const QList<QImage>& pictures)
{
    // Adding and removing rows can move the current row, which would otherwise go out as a pick
    // nobody made.
    const QSignalBlocker quiet(List);
    while (List->count() > pictures.size())
        delete List->takeItem(List->count() - 1);
    // New places start at -1, which matches no picture's key, so their thumbnails get made below.
    Shown.resize(pictures.size(), -1);
    for (int i = 0; i < pictures.size(); ++i) {
        if (i >= List->count())
            List->addItem(new QListWidgetItem(QString::number(i + 1)));
        // Rows stay where they are and only their icons change, so the numbers remain right after
        // a move.
        if (Shown[i] != pictures[i].cacheKey()) {
            List->item(i)->setIcon(Thumbnail(pictures[i]));
            Shown[i] = pictures[i].cacheKey();
        }
    }
    UpdateButtons();
}

void PictureStrip::Select(int index)
{
    const QSignalBlocker quiet(List);
    // An index outside the list has no item, so there is nothing to scroll to.
    List->setCurrentRow(index);
    if (QListWidgetItem* item = List->item(index))
        List->scrollToItem(item);
    UpdateButtons();
}

void PictureStrip::UpdateButtons()
{
    const int count = List->count(), at = List->currentRow();
    Add->setEnabled(count > 0);
    Duplicate->setEnabled(count > 0);
    // The last remaining picture cannot be deleted. With three pictures and the first one current,
    // Earlier is off and the other four buttons are on.
    Delete->setEnabled(count > 1);
    Earlier->setEnabled(at > 0);
    Later->setEnabled(at >= 0 && at < count - 1);
}
