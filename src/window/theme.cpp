#include "window/theme.hpp"

namespace roadtester::theme {

QFont default_font() {
    QFont font(QStringLiteral("sans-serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(kFontPixelSize);
    font.setWeight(QFont::Normal);
    font.setStretch(QFont::Unstretched);
    font.setStyle(QFont::StyleNormal);
    return font;
}

QPalette light_palette() {
    QPalette palette(Qt::black, Qt::white);
    for (const auto role : {QPalette::Window, QPalette::Base}) {
        palette.setColor(role, Qt::white);
    }
    for (const auto role : {QPalette::WindowText, QPalette::Text}) {
        palette.setColor(role, Qt::black);
    }
    palette.setColor(QPalette::Button, kButtonFill);
    palette.setColor(QPalette::ButtonText, Qt::white);
    palette.setColor(QPalette::Highlight, kPrimary);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    return palette;
}

} // namespace roadtester::theme
