#pragma once
// What pdfinfo, pdftotext and pdfimages (poppler-utils) say of a PDF file.
#include <QList>
#include <QSize>
#include <QString>

// The value of one field, such as "Pages" or "Page size"; "(no FIELD)" when missing.
QString PdfInfo(const QString& pdf, const QString& field);

// The text of page `page` (from 1), as pdftotext reads it, lines kept.
QString PdfText(const QString& pdf, int page);

// How many pictures page `page` (from 1) draws, as pdfimages lists them (their alpha masks not counted).
int PdfImageCount(const QString& pdf, int page);

// Each picture page `page` (from 1) draws, as pdfimages lists them: its pixels
// per inch across and down (the same for a picture drawn at its aspect).
QList<QSize> PdfImagePpi(const QString& pdf, int page);
