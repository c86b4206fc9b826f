#pragma once
// A PDF's document catalog and its soundness, as qpdf and poppler read them.
#include <QString>

// The catalog that the newest trailer's /Root names, as qpdf prints it, such as
// "<< /Pages 3 0 R /Type /Catalog >>"; "(no catalog)" when qpdf cannot read it.
QString PdfCatalog(const QString& pdf);

// What qpdf --check and pdfinfo find wrong with the file; empty when nothing.
QString PdfComplaints(const QString& pdf);
