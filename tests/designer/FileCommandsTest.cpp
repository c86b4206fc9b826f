// The File menu's commands as a person uses them: where the Open dialogs start,
// and what a print tells.
#include "designer/MainWindow.h"
#include "tests/support/Actions.h"
#include "tests/support/Animations.h"
#include "tests/support/DesignerWindow.h"
#include "tests/support/ModalDriver.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <gtest/gtest.h>

namespace {

using FileCommandsTest = DesignerWindow;

// Triggers File menu actions by their visible names and answers the modal dialogs they open. The
// trigger returns only when the dialog has closed, so the ModalDriver must exist before it. Its
// function returns false for a widget of another kind and true once it has dealt with the expected
// one; what it learns is kept in variables outside and checked after the trigger.
TEST_F(FileCommandsTest, OpenDialogsStartWhereTheLastFileWasOpened)
{
    QDir(dir.Path()).mkdir("far");
    WriteGif(dir.File("far/ball.gif"), BouncingBall(12));
    ASSERT_TRUE(window.OpenPaths({dir.File("far/ball.gif")}));
    QDir(dir.Path()).mkdir("saved");
    ASSERT_TRUE(window.SaveTo(dir.File("saved/ball.tessaline"))); // the design's folder is another now
    for (const char* action : {"Open…", "Open Folder…"}) {
        SCOPED_TRACE(action);
        QString folder;
        ModalDriver cancel([&](QWidget* modal) {
            auto* files = qobject_cast<QFileDialog*>(modal);
            if (!files)
                return false;
            folder = files->directory().absolutePath();
            files->reject();
            return true;
        });
        ActionNamed(window, action)->trigger();
        EXPECT_EQ(cancel.Seen, 1);
        // Saving into "saved" must not move the start: the folder of the last opened file counts.
        EXPECT_EQ(folder, dir.File("far"));
    }
}

TEST_F(FileCommandsTest, PrintingIsToldUnderTheViewAndACancelledPrintTellsNothing)
{
    OpenBall();
    const QString before = window.Notice();
    // Cancel comes first, while the notice is still the one from opening; the accepted print then
    // replaces it.
    for (const bool accept : {false, true}) {
        ModalDriver print([&](QWidget* modal) {
            auto* dialog = qobject_cast<QPrintDialog*>(modal);
            if (!dialog)
                return false;
            // The dialog's own choice of printer, as a person makes it: print to a PDF file.
            auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
            auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
            if (!printers || !file) {
                ADD_FAILURE() << "the print dialog has no printer choice or file name";
                // Even on failure the dialog has to be closed, or the trigger below would never
                // return.
                dialog->reject();
                return true;
            }
            printers->setCurrentIndex(printers->count() - 1); // "Print to File (PDF)"
            file->setText(dir.File("printed.pdf"));
            accept ? dialog->accept() : dialog->reject();
            return true;
        });
        ActionNamed(window, "Print…")->trigger();
        ASSERT_EQ(print.Seen, 1);
        EXPECT_EQ(window.Notice(), accept ? QStringLiteral("Printed ball into printed.pdf") : before);
    }
    // A missing file has size 0, so this also proves that the PDF was written.
    EXPECT_GT(QFileInfo(dir.File("printed.pdf")).size(), 1000);
}

} // namespace
