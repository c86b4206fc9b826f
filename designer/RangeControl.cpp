/*
 * Edits the document's frame range with two spin boxes and reloads both whenever the document
 * changes. A user's edit goes through Apply to ChangeRange, and Load is the way back. Loading
 * keeps the two from feeding each other: it is set while Load writes the boxes, whose valueChanged
 * would otherwise call Apply with a half-loaded pair.
 */
#include "designer/RangeControl.h"
#include "designer/DesignDocument.h"

#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>

namespace {

QSpinBox* FrameBox()
{
    auto* box = new QSpinBox;
    box->setKeyboardTracking(false); // typed values apply when complete
    return box;
}

} // namespace

RangeControl::RangeControl(DesignDocument* document, QWidget* parent)
    : QWidget(parent), First(FrameBox()), Last(FrameBox()), Problem(new QLabel), Document(document)
{
    Problem->setWordWrap(true);
    Problem->setStyleSheet(QStringLiteral("color: #b00020;"));
    auto* form = new QFormLayout(this);
    form->addRow(tr("First frame:"), First);
    form->addRow(tr("Last frame:"), Last);
    form->addRow(Problem);
    connect(First, &QSpinBox::valueChanged, this, &RangeControl::Apply);
    connect(Last, &QSpinBox::valueChanged, this, &RangeControl::Apply);
    connect(Document, &DesignDocument::Changed, this, &RangeControl::Load);
    Load();
}

void RangeControl::Load()
{
    Loading = true;
    const int whole = Document->WholeCount();
    // An empty document gives the range 0 to 0, since a lower bound of 1 would lie above whole.
    for (QSpinBox* box : {First, Last})
        box->setRange(std::min(1, whole), whole);
    First->setValue(Document->Range().first);
    Last->setValue(Document->Range().last);
    setEnabled(whole > 1);
    setToolTip(tr("Frames %1 to %2 of %3 make the disc").arg(First->value()).arg(Last->value()).arg(whole));
    Problem->clear();
    Loading = false;
}

void RangeControl::Apply()
{
    if (Loading)
        return;
    const QString problem = Document->ChangeRange({First->value(), Last->value()});
    if (!problem.isEmpty())
        Load(); // the values in force again
    // Set after Load, which clears the label; an empty text removes the last refusal.
    Problem->setText(problem);
}
