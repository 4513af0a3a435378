#pragma once

#include <QByteArray>

namespace korvane::tmpl {

class TemplateSheet;

// Every page of the template in a PDF at the chosen paper size.
QByteArray templatePdf(const TemplateSheet& sheet);

// The whole sheet in one SVG at true size: its width and height in
// millimetres, and a viewBox in millimetres, so one user unit is 1 mm.
QByteArray templateSvg(const TemplateSheet& sheet);

} // namespace korvane::tmpl
