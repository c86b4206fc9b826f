#pragma once
// A shown main window on the offscreen platform, with the helpers its tests share.
#include "ui/Unit1.h"

#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

struct Window : testing::Test {
    TForm1 form;

    void SetUp() override
    {
        Application->MainForm = &form;
        form.Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Widget()));
        QApplication::setActiveWindow(form.Widget());
        QApplication::processEvents();
    }
    void TearDown() override { Application->MainForm = nullptr; }

    QLineEdit* edit() { return form.SpinEdit1->Edit(); }
    void Type(const char* text)
    {
        edit()->selectAll();
        QTest::keyClick(edit(), Qt::Key_Backspace);
        QTest::keyClicks(edit(), text);
    }
    // What the window shows, panel and all.
    QImage Screen() { return form.Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

// The template as drawn on a white image of the given size.
QImage Reference(int w, int h, int frames);
