#pragma once
// What pdfinfo (poppler-utils) says of a PDF file.
#include <QString>

// The value of one field, such as "Pages" or "Page size"; "(no FIELD)" when missing.
QString PdfInfo(const QString& pdf, const QString& field);
