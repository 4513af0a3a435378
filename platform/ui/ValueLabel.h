#pragma once

#include <QFont>
#include <QHash>
#include <QLabel>
#include <QStaticText>

namespace platform {

// A label for a result of a plan window. It keeps the laid-out texts of the
// values it has shown and draws its plain text from them as QLabel places it
// (left, centred vertically), so a value it showed before is drawn without
// shaping its text again. Its size is fixed, wide enough for `widest`, and it
// paints its own background, so a new value repaints the label alone instead
// of laying out and repainting its group.
class ValueLabel final : public QLabel {
    Q_OBJECT
public:
    ValueLabel(const char* name, const QString& widest, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static constexpr qsizetype MaxCachedTexts = 256;
    QHash<QString, QStaticText> texts_;
    QFont font_;
};

} // namespace platform
