#pragma once

#include <QProxyStyle>

namespace platform {

// The application's own style, with the icons of the menu bar's and tool
// bars' overflow buttons read from their files when first drawn rather than
// when the bar is made. A menu bar asks for its overflow icon as it is built
// and decodes all its sizes, before the window's first frame; the main
// windows' menus always fit, so the icon is seldom drawn at all.
class DeferredIconStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

    // How many deferred icons have been read so far.
    static int iconsRead();
};

} // namespace platform
