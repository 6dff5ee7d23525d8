// The style guide's roles in both appearances and how the stored mode and the desktop's preference pick one.
#include <QColor>
#include <QGuiApplication>
#include <QMetaProperty>
#include <QPalette>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include "DesktopColorScheme.h"
#include "DesktopPortalSession.h"
#include "FakeAppearancePortal.h"
#include "PrivateSessionBus.h"
#include "StyleGuide.h"
#include "SymbolIcons.h"

namespace {
// Gathers the QColor properties by name through the meta-object, so a role added to StyleGuide as
// a property takes part in the tests without a change here. Two maps taken before and after a
// switch can be compared key by key.
QMap<QString, QColor> colorRoles(const StyleGuide &guide)
{
    QMap<QString, QColor> roles;
    const auto *meta = guide.metaObject();
    // Starting at propertyOffset() leaves out what the base classes declare, such as objectName.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const auto property = meta->property(i);
        if (property.metaType().id() == QMetaType::QColor)
            roles.insert(QString::fromLatin1(property.name()), property.read(&guide).value<QColor>());
    }
    return roles;
}

/** Waits for the colour scheme's first answer from the bus. */
void waitForPortal(DesktopColorScheme &scheme)
{
    // The spy is connected before refresh(), so an answer that comes at once is counted too.
    QSignalSpy answered(&scheme, &DesktopColorScheme::portalAnswered);
    scheme.refresh();
    QVERIFY(answered.wait(3000));
}
}

// Each test builds its own scheme and then a guide that is given a pointer to it. The scheme is
// declared first so that it is destroyed last. What the tests share is the process-wide state: the
// settings, the application palette and the session bus.
class StyleGuideTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before every test function and every data row, so a mode stored by one row can't decide
    // the next.
    void init() { QSettings().clear(); }

    void storedModePicksAppearance_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("dark");
        // An invalid QVariant stands for a key that is absent, which differs from a key holding an
        // empty text.
        QTest::newRow("nothing stored") << QVariant() << "dark" << true;
        QTest::newRow("dark") << QVariant("dark") << "dark" << true;
        QTest::newRow("light") << QVariant("light") << "light" << false;
        QTest::newRow("unknown text reads as dark") << QVariant("sepia") << "dark" << true;
        QTest::newRow("wrong case reads as dark") << QVariant("Light") << "dark" << true;
        QTest::newRow("a number reads as dark") << QVariant(2) << "dark" << true;
    }
    void storedModePicksAppearance()
    {
        QFETCH(QString, mode);
        QFETCH(bool, dark);
        QFETCH(QVariant, stored);
        if (stored.isValid())
            QSettings().setValue("appearanceMode", stored);
        // The setting is written before the guide exists, so this checks what a fresh start reads,
        // not a later change.
        DesktopColorScheme scheme;
        StyleGuide guide(&scheme);
        QCOMPARE(guide.appearanceModeRaw(), mode);
        QCOMPARE(guide.isDark(), dark);
        // Checks one real colour as well, so the flag alone can't pass while the roles stay in the
        // other appearance.
        QCOMPARE(guide.appBackground(), QColor(dark ? "#1A1A1C" : "#FBFBFC"));
    }

    void switchingAppearanceChangesEveryRole()
    {
        DesktopColorScheme scheme;
        StyleGuide guide(&scheme);
        // Taken while the guide is still dark, which is what empty settings give. The map holds
        // copies, so the switch below doesn't alter it.
        const auto dark = colorRoles(guide);
        const auto darkSpeakers = QList { guide.speakerColor(0), guide.speakerColor(1), guide.speakerColor(2),
            guide.speakerColor(3), guide.speakerColor(4), guide.speakerColor(5) };
        QSignalSpy changed(&guide, &StyleGuide::colorsChanged);
        guide.setAppearanceMode(AppearanceMode::light);
        // One signal covers the whole switch, however many roles change with it.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(QSettings().value("appearanceMode").toString(), QStringLiteral("light"));
        const auto light = colorRoles(guide);
        // Without a lower bound, an empty map would let the loop below pass without comparing
        // anything.
        QVERIFY(dark.size() >= 20);
        // Only roles that are the same in both appearances keep their value.
        const QStringList sameInBoth { "scrim", "softShadowColor", "cardShadowColor" };
        // Works in both directions: a listed role has to stay equal, and an unlisted one has to
        // differ. A new role with one value for both appearances must therefore be added to
        // sameInBoth, or the test fails with its name.
        for (auto it = dark.cbegin(); it != dark.cend(); ++it) {
            if (sameInBoth.contains(it.key()))
                QCOMPARE(light.value(it.key()), it.value());
            else
                QVERIFY2(light.value(it.key()) != it.value(), qPrintable(it.key()));
        }
        // Speaker colours come from a method, not from properties, so colorRoles() doesn't contain
        // them.
        for (int i = 0; i < 6; ++i)
            QVERIFY(guide.speakerColor(i) != darkSpeakers.at(i));
        QCOMPARE(light.value("accent"), QColor("#0A74F0"));
        QCOMPARE(light.value("record"), light.value("accent"));
        QCOMPARE(light.value("separator"), QColor::fromRgbF(0, 0, 0, 0.07f));
        // QColor keeps 16 bits per channel and compares them exactly. An alpha of 0.16 given as a
        // float becomes 10486 of 65535, while the 8-bit value 41 would become 10537 and not match.
        QCOMPARE(dark.value("selection"),
            QColor::fromRgbF(QColor("#3D93FF").redF(), QColor("#3D93FF").greenF(), QColor("#3D93FF").blueF(), 0.16f));
    }

    void speakerColorsWrap_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("dark");
        QTest::newRow("first") << 0 << "#3d93ff";
        QTest::newRow("sixth") << 5 << "#4fc9d4";
        QTest::newRow("wraps at six") << 6 << "#3d93ff";
        // 13 is two full rounds of six plus 1, so this is the second colour.
        QTest::newRow("wraps later") << 13 << "#f0925a";
        QTest::newRow("negative gives the first") << -1 << "#3d93ff";
        // In C++ -7 % 6 is -1, so a bare remainder would not give a usable index. Negative indexes
        // give the first colour and don't count back from the end.
        QTest::newRow("very negative") << -7 << "#3d93ff";
    }
    void speakerColorsWrap()
    {
        QFETCH(int, index);
        QFETCH(QString, dark);
        DesktopColorScheme scheme;
        StyleGuide guide(&scheme);
        // name() writes lower-case #rrggbb, so the expected texts in the rows have to be lower
        // case.
        QCOMPARE(guide.speakerColor(index).name(), dark);
    }

    void systemFollowsPortalLive()
    {
        // The portal is published with 2, which the scheme reads as preferLight, before the scheme
        // asks for the first time.
        FakeAppearancePortal portal(2);
        QVERIFY2(portal.publish(), "the test needs a session bus (dbus-daemon)");
        QSettings().setValue("appearanceMode", "system");
        DesktopColorScheme scheme;
        StyleGuide guide(&scheme);
        waitForPortal(scheme);
        QCOMPARE(scheme.portalPreference(), DesktopColorScheme::PortalPreference::preferLight);
        QVERIFY(!guide.isDark());

        QSignalSpy changed(&guide, &StyleGuide::colorsChanged);
        // No refresh() follows, so the change to 1 (dark) has to arrive through the portal's own
        // notification.
        portal.setColorScheme(1);
        QVERIFY(changed.wait(3000));
        QVERIFY(guide.isDark());
        QCOMPARE(guide.textPrimary(), QColor("#ECECEE"));

        // A fixed mode ignores the desktop.
        guide.setAppearanceMode(AppearanceMode::light);
        portal.setColorScheme(1);
        // No signal reports that nothing happened, so the bus gets a moment to deliver a change
        // that would wrongly turn the guide dark.
        QTest::qWait(100);
        QVERIFY(!guide.isDark());
    }

    void noPortalFallsBackToPalette()
    {
        // Nobody owns the portal's name on this bus: the platform palette decides (light under offscreen).
        QSettings().setValue("appearanceMode", "system");
        DesktopColorScheme scheme;
        // The answer signal has to come even when no portal replies; the preference then stays
        // unknown.
        waitForPortal(scheme);
        QCOMPARE(scheme.portalPreference(), DesktopColorScheme::PortalPreference::unknown);
        StyleGuide guide(&scheme);
        // The palette counts as dark when its window is darker than its text. Here the lightness
        // is 32 against 240.
        QPalette dark;
        dark.setColor(QPalette::Window, QColor("#202020"));
        dark.setColor(QPalette::WindowText, QColor("#f0f0f0"));
        // The palette belongs to the whole application, so it is kept and put back for the tests
        // that follow.
        const auto before = QGuiApplication::palette();
        QCOMPARE(guide.isDark(),
            before.color(QPalette::Window).lightness() < before.color(QPalette::WindowText).lightness());
        QGuiApplication::setPalette(dark);
        QTRY_VERIFY(guide.isDark());
        QGuiApplication::setPalette(before);
        QTRY_COMPARE(guide.isDark(),
            before.color(QPalette::Window).lightness() < before.color(QPalette::WindowText).lightness());
    }

    void systemFollowsRealPortal()
    {
        // GIVEN the desktop's own portal over its settings store, set to dark before the app starts
        DesktopPortalSession desktop;
        // start() returns an empty text on success. A machine that can't run the portal skips this
        // test and doesn't fail it.
        if (const auto failure = desktop.start(); !failure.isEmpty())
            QSKIP(qPrintable(QStringLiteral("the desktop portal cannot run here: ") + failure));
        QVERIFY(desktop.setColorScheme(QStringLiteral("prefer-dark")));
        QSettings().setValue("appearanceMode", "system");
        DesktopColorScheme scheme;
        StyleGuide guide(&scheme);
        waitForPortal(scheme);
        QCOMPARE(scheme.portalPreference(), DesktopColorScheme::PortalPreference::preferDark);
        QVERIFY(guide.isDark());
        QCOMPARE(guide.textPrimary(), QColor("#ECECEE"));

        // WHEN the user changes the desktop's scheme THEN the app follows without asking again
        const auto palette = QGuiApplication::palette();
        // Worked out from the palette and not assumed light, so the last step holds on any
        // platform theme.
        const bool paletteDark
            = palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
        struct Step {
            QString setting;
            DesktopColorScheme::PortalPreference preference;
            bool dark;
        };
        // The order matters, as the guide starts dark: the first step turns it light and the
        // second turns it dark again. The third changes it only when the palette is light.
        const QList<Step> steps {
            { QStringLiteral("prefer-light"), DesktopColorScheme::PortalPreference::preferLight, false },
            { QStringLiteral("prefer-dark"), DesktopColorScheme::PortalPreference::preferDark, true },
            // No preference: the platform palette decides.
            { QStringLiteral("default"), DesktopColorScheme::PortalPreference::noPreference, paletteDark },
        };
        for (const auto &step : steps) {
            const bool before = guide.isDark();
            // A new spy for each step, so signals of earlier steps aren't counted.
            QSignalSpy changed(&guide, &StyleGuide::colorsChanged);
            QVERIFY(desktop.setColorScheme(step.setting));
            // Only the preference is waited for. The guide and the signal count are read straight
            // afterwards, so the guide must have followed by the time the new preference is
            // visible.
            QTRY_COMPARE_WITH_TIMEOUT(scheme.portalPreference(), step.preference, 5000);
            QVERIFY2(guide.isDark() == step.dark, qPrintable(step.setting));
            // A step that leaves the appearance as it was must stay silent: with a dark palette,
            // "default" after "prefer-dark" gives 0 signals, with a light one 1.
            QCOMPARE(changed.size(), before == step.dark ? 0 : 1);
        }
        QCOMPARE(guide.appBackground(), QColor(paletteDark ? "#1A1A1C" : "#FBFBFC"));
    }

    void everySymbolDraws()
    {
        SymbolIcons::installTheme();
        for (const auto &name : SymbolIcons::names()) {
            const auto source = SymbolIcons::source(name);
            // Comparing the two isEmpty() results with != demands exactly one source: a theme icon
            // or a resource, not both and not neither.
            QVERIFY2(source.themeIcon.isEmpty() != source.resource.isEmpty(), qPrintable(name));
            const auto image = SymbolIcons::render(name, QSize(32, 32), QColor("#ff0000"));
            int inked = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const auto pixel = image.pixelColor(x, y);
                    if (pixel.alpha() > 0) {
                        ++inked;
                        // Antialiased edges may be partly transparent, but what is drawn has to be
                        // pure red. A symbol that keeps colours of its own fails here.
                        QVERIFY2(pixel.red() > 0 && pixel.green() == 0 && pixel.blue() == 0, qPrintable(name));
                    }
                }
            QVERIFY2(inked > 20, qPrintable(name + QStringLiteral(" drew nothing")));
        }
        // An unknown name gives a transparent picture, checked at its centre.
        QVERIFY(
            SymbolIcons::render(QStringLiteral("no.such.symbol"), QSize(8, 8), Qt::red).pixelColor(4, 4).alpha() == 0);
        // The colour goes into the URL with alpha first, so the opaque #3D93FF becomes ff3d93ff.
        QCOMPARE(SymbolIcons::imageUrl(QStringLiteral("mic"), QColor("#3D93FF")),
            QStringLiteral("image://symbol/ff3d93ff/mic"));
    }
};

// Written out in place of QTEST_MAIN because the bus has to be opened between creating the
// application and running the tests.
int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    // Opened before anything talks to D-Bus, so the portals these tests publish or start meet no other portal.
    const PrivateSessionBus bus;
    StyleGuideTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "StyleGuideTest.moc"
