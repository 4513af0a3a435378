#pragma once

#include "Services.h"

#include <QPrinter>

#include <memory>

namespace platform {

// The services on Qt's own dialogs. One printer object lives as long as the
// program, so what the user confirms in Print Setup or Print is what every
// later print uses. It is made on first use: setting up the printing system
// costs start-up time and memory that a program which never prints should not pay.
class QtServices : public Services {
public:
    QtServices();
    ~QtServices() override;

    FileChoice showOpen(QWidget* parent, const FileDialogOptions& options) override;
    FileChoice showSave(QWidget* parent, const FileDialogOptions& options) override;
    MessageResult msgBox(QWidget* parent, const QString& text, MessageStyle style, const QString& title) override;
    PrintChoice showPrinter(QWidget* parent, PrintDialogFlags flags) override;
    bool printForm(QWidget* client) override;
    PrintOutcome printDocument(QWidget* parent, const DocumentPainter& paint) override;

    // The program's one printer, as the dialogs left it.
    QPrinter& printer();

private:
    std::unique_ptr<QPrinter> printer_;
};

// "Description|pattern|Description|pattern" as Qt name filters.
QStringList QtNameFilters(const QString& filter);

} // namespace platform
