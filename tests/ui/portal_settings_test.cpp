// What the desktop portal's settings mean to the guide.
#include <gtest/gtest.h>

#include <QDBusVariant>

#include "platform/qt/portal_settings.h"

using platform::qt::PortalSettings;

// Scales are held between 1.0 and 3.0, so 0.8 gives 1.0 and 5.0 gives 3.0, but zero, negative,
// text and unset values give no scale at all.
TEST(PortalSettings, TextScaleKeepsBodyTextAtStandardSizeOrMore) {
    const struct {
        QVariant value;
        std::optional<double> scale;
    } cases[] = {
        {1.25, 1.25},     {1.5, 1.5}, {1.0, 1.0}, {0.8, 1.0},
        {5.0, 3.0},       {0.0, {}},  {-1.0, {}}, {QString("large"), {}},
        {QVariant(), {}},
    };
    for (const auto& c : cases) {
        // Whole optionals are compared, so an empty result does not pass for 1.0.
        EXPECT_EQ(PortalSettings::textScaleOf(c.value), c.scale)
            << c.value.toString().toStdString();
    }
}

// The group decides which type is read: a number for one, a string for the other. The wrong type
// gives an empty answer, not false.
TEST(PortalSettings, ColorSchemeIsDarkOnlyWhereDarkIsPreferred) {
    const QString appearance = QStringLiteral("org.freedesktop.appearance");
    const QString gnome = QStringLiteral("org.gnome.desktop.interface");
    const struct {
        QString group;
        QVariant value;
        std::optional<bool> dark;
    } cases[] = {
        {appearance, 1u, true},
        {appearance, 0u, false},
        {appearance, 2u, false},
        {appearance, QString("dark"), {}},
        {gnome, QString("prefer-dark"), true},
        {gnome, QString("default"), false},
        {gnome, QString("prefer-light"), false},
        {gnome, 1u, {}},
    };
    for (const auto& c : cases) {
        // The group is printed too, since 1u occurs under both with different results.
        EXPECT_EQ(PortalSettings::darkOf(c.group, c.value), c.dark)
            << c.group.toStdString() << " " << c.value.toString().toStdString();
    }
}
