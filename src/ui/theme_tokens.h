#pragma once

#include "mono_font.h"
#include "theme/layout.h"
#include "theme/tokens.h"

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QString>
#include <array>

class QVariantAnimation;

namespace corvel::ui {

// The installed fonts changed (a font was added to or removed from the system):
// the toolkit reads the system's fonts again, the program's icon fonts stay
// available under their families, and every text is laid out again.
void reloadFonts();

// The colours of one tone (see theme::Tone) as the theme in force shows them.
class ToneColors : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ToneColors)
    QML_UNCREATABLE("Read from Theme.tone().")
    Q_PROPERTY(QColor color READ color NOTIFY changed FINAL)
    Q_PROPERTY(QColor text READ text NOTIFY changed FINAL)
    Q_PROPERTY(QColor fill READ fill NOTIFY changed FINAL)
    Q_PROPERTY(QColor softFill READ softFill NOTIFY changed FINAL)
    Q_PROPERTY(QColor mark READ mark NOTIFY changed FINAL)
    Q_PROPERTY(QColor tint READ tint NOTIFY changed FINAL)
    Q_PROPERTY(QColor textTint READ textTint NOTIFY changed FINAL)

public:
    ToneColors(theme::Tone tone, QObject* parent);

    QColor color() const { return m_color; }
    QColor text() const { return m_text; }
    QColor fill() const { return m_fill; }
    QColor softFill() const { return m_softFill; }
    QColor mark() const { return m_mark; }
    QColor tint() const { return m_tint; }
    QColor textTint() const { return m_textTint; }

    void update(qreal t);

signals:
    void changed();

private:
    theme::ToneColours m_pairs;
    QColor m_color, m_text, m_fill, m_softFill, m_mark, m_tint, m_textTint;
};

// The design tokens every screen draws with: one colour per semantic role, the tones of
// data, the type scale, spacing and radii. `dark` follows the store; `t` runs from 0
// (light) to 1 (dark) over 200 ms when it changes, and every colour follows `t`.
class ThemeTokens : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Theme)
    QML_SINGLETON

    Q_PROPERTY(bool dark READ isDark WRITE setDark NOTIFY darkChanged FINAL)
    Q_PROPERTY(qreal t READ t NOTIFY changed FINAL)

    // Surfaces and text
    Q_PROPERTY(QColor canvas READ canvas NOTIFY changed FINAL)
    Q_PROPERTY(QColor surface READ surface NOTIFY changed FINAL)
    Q_PROPERTY(QColor card READ card NOTIFY changed FINAL)
    Q_PROPERTY(QColor tableHeader READ tableHeader NOTIFY changed FINAL)
    Q_PROPERTY(QColor windowBackground READ windowBackground NOTIFY changed FINAL)
    Q_PROPERTY(QColor textPrimary READ textPrimary NOTIFY changed FINAL)
    Q_PROPERTY(QColor textSecondary READ textSecondary NOTIFY changed FINAL)
    Q_PROPERTY(QColor textMuted READ textMuted NOTIFY changed FINAL)
    Q_PROPERTY(QColor border READ border NOTIFY changed FINAL)
    Q_PROPERTY(QColor divider READ divider NOTIFY changed FINAL)
    Q_PROPERTY(QColor avatarRing READ avatarRing NOTIFY changed FINAL)
    Q_PROPERTY(QColor track READ track NOTIFY changed FINAL)
    Q_PROPERTY(QColor selectedRow READ selectedRow NOTIFY changed FINAL)
    Q_PROPERTY(QColor raisedShadow READ raisedShadow NOTIFY changed FINAL)
    Q_PROPERTY(QColor scrim READ scrim NOTIFY changed FINAL)
    // Theme roles
    Q_PROPERTY(QColor primary READ primary NOTIFY changed FINAL)
    Q_PROPERTY(QColor secondary READ secondary NOTIFY changed FINAL)
    Q_PROPERTY(QColor error READ error NOTIFY changed FINAL)
    // Controls
    Q_PROPERTY(QColor cardFill READ cardFill NOTIFY changed FINAL)
    Q_PROPERTY(QColor cardBorder READ cardBorder NOTIFY changed FINAL)
    Q_PROPERTY(QColor buttonFill READ buttonFill NOTIFY changed FINAL)
    Q_PROPERTY(QColor buttonText READ buttonText NOTIFY changed FINAL)
    Q_PROPERTY(QColor outlinedText READ outlinedText NOTIFY changed FINAL)
    Q_PROPERTY(QColor outlinedBorder READ outlinedBorder NOTIFY changed FINAL)
    Q_PROPERTY(QColor fieldFill READ fieldFill NOTIFY changed FINAL)
    Q_PROPERTY(QColor fieldBorder READ fieldBorder NOTIFY changed FINAL)
    Q_PROPERTY(QColor fieldFocusedBorder READ fieldFocusedBorder NOTIFY changed FINAL)
    Q_PROPERTY(QColor fieldLabel READ fieldLabel NOTIFY changed FINAL)
    Q_PROPERTY(QColor fieldHint READ fieldHint NOTIFY changed FINAL)
    Q_PROPERTY(QColor dialogBackground READ dialogBackground NOTIFY changed FINAL)
    Q_PROPERTY(QColor dialogBorder READ dialogBorder NOTIFY changed FINAL)
    Q_PROPERTY(QColor dialogTitle READ dialogTitle NOTIFY changed FINAL)
    Q_PROPERTY(QColor dialogBody READ dialogBody NOTIFY changed FINAL)
    Q_PROPERTY(QColor appBarBackground READ appBarBackground NOTIFY changed FINAL)
    // Brand and accents, the same in both themes
    Q_PROPERTY(QColor blue READ blue NOTIFY changed FINAL)
    Q_PROPERTY(QColor blueBright READ blueBright NOTIFY changed FINAL)
    Q_PROPERTY(QColor blueDeep READ blueDeep NOTIFY changed FINAL)
    Q_PROPERTY(QColor blueMist READ blueMist NOTIFY changed FINAL)
    Q_PROPERTY(QColor green READ green NOTIFY changed FINAL)
    Q_PROPERTY(QColor greenDeep READ greenDeep NOTIFY changed FINAL)
    Q_PROPERTY(QColor amber READ amber NOTIFY changed FINAL)
    Q_PROPERTY(QColor red READ red NOTIFY changed FINAL)
    Q_PROPERTY(QColor redBright READ redBright NOTIFY changed FINAL)
    Q_PROPERTY(QColor teal READ teal NOTIFY changed FINAL)
    Q_PROPERTY(QColor sky READ sky NOTIFY changed FINAL)
    Q_PROPERTY(QColor indigo READ indigo NOTIFY changed FINAL)
    Q_PROPERTY(QColor indigoPale READ indigoPale NOTIFY changed FINAL)
    Q_PROPERTY(QColor white READ white NOTIFY changed FINAL)
    Q_PROPERTY(QColor black READ black NOTIFY changed FINAL)
    Q_PROPERTY(QColor grey READ grey NOTIFY changed FINAL)
    Q_PROPERTY(QColor greyLight READ greyLight NOTIFY changed FINAL)
    // Accent text and tints
    Q_PROPERTY(QColor accentText READ accentText NOTIFY changed FINAL)
    Q_PROPERTY(QColor accentStrong READ accentStrong NOTIFY changed FINAL)
    Q_PROPERTY(QColor accentDeep READ accentDeep NOTIFY changed FINAL)
    Q_PROPERTY(QColor link READ link NOTIFY changed FINAL)
    Q_PROPERTY(QColor brandMark READ brandMark NOTIFY changed FINAL)
    Q_PROPERTY(QColor brandMarkEnd READ brandMarkEnd NOTIFY changed FINAL)
    Q_PROPERTY(QColor figureTeal READ figureTeal NOTIFY changed FINAL)
    Q_PROPERTY(QColor tintFill READ tintFill NOTIFY changed FINAL)
    Q_PROPERTY(QColor tintBorder READ tintBorder NOTIFY changed FINAL)
    Q_PROPERTY(QColor tintFillRaised READ tintFillRaised NOTIFY changed FINAL)
    Q_PROPERTY(QColor tintBorderSoft READ tintBorderSoft NOTIFY changed FINAL)
    Q_PROPERTY(QColor bannerStart READ bannerStart NOTIFY changed FINAL)
    Q_PROPERTY(QColor bannerEnd READ bannerEnd NOTIFY changed FINAL)
    Q_PROPERTY(QColor auditStart READ auditStart NOTIFY changed FINAL)
    Q_PROPERTY(QColor auditEnd READ auditEnd NOTIFY changed FINAL)
    Q_PROPERTY(QColor pendingText READ pendingText NOTIFY changed FINAL)
    Q_PROPERTY(QColor pendingFill READ pendingFill NOTIFY changed FINAL)
    Q_PROPERTY(QColor pendingBorder READ pendingBorder NOTIFY changed FINAL)
    // Integration panels (booking website and settings)
    Q_PROPERTY(QColor codeSurface READ codeSurface NOTIFY changed FINAL)
    Q_PROPERTY(QColor codeSurfaceAlt READ codeSurfaceAlt NOTIFY changed FINAL)
    Q_PROPERTY(QColor codeBorder READ codeBorder NOTIFY changed FINAL)
    Q_PROPERTY(QColor codeText READ codeText NOTIFY changed FINAL)
    Q_PROPERTY(QColor panelSubtle READ panelSubtle NOTIFY changed FINAL)
    Q_PROPERTY(QColor panelSubtleAlt READ panelSubtleAlt NOTIFY changed FINAL)
    Q_PROPERTY(QColor previewSurface READ previewSurface NOTIFY changed FINAL)
    Q_PROPERTY(QColor terminal READ terminal NOTIFY changed FINAL)
    Q_PROPERTY(QColor console READ console NOTIFY changed FINAL)
    Q_PROPERTY(QColor consoleText READ consoleText NOTIFY changed FINAL)
    Q_PROPERTY(QColor codeBlock READ codeBlock NOTIFY changed FINAL)
    Q_PROPERTY(QColor codeBlockText READ codeBlockText NOTIFY changed FINAL)
    Q_PROPERTY(QColor packageStart READ packageStart NOTIFY changed FINAL)
    Q_PROPERTY(QColor packageEnd READ packageEnd NOTIFY changed FINAL)
    Q_PROPERTY(QColor packageTitle READ packageTitle NOTIFY changed FINAL)
    Q_PROPERTY(QColor packageBody READ packageBody NOTIFY changed FINAL)
    Q_PROPERTY(QColor packageBorder READ packageBorder NOTIFY changed FINAL)

    // Tones
    Q_PROPERTY(corvel::ui::ToneColors* neutral READ neutral CONSTANT FINAL)
    Q_PROPERTY(corvel::ui::ToneColors* info READ info CONSTANT FINAL)
    Q_PROPERTY(corvel::ui::ToneColors* success READ success CONSTANT FINAL)
    Q_PROPERTY(corvel::ui::ToneColors* warning READ warning CONSTANT FINAL)
    Q_PROPERTY(corvel::ui::ToneColors* danger READ danger CONSTANT FINAL)
    Q_PROPERTY(corvel::ui::ToneColors* tealTone READ tealTone CONSTANT FINAL)

    // Type: families and the size scale, in pixels
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT FINAL)
    // The Material icon fonts: filled, and outlined for unselected rail entries and the moon.
    Q_PROPERTY(QString iconFont READ iconFont CONSTANT FINAL)
    Q_PROPERTY(QString outlinedIconFont READ outlinedIconFont CONSTANT FINAL)
    // The platform's fixed-pitch family, for keys, addresses and code.
    Q_PROPERTY(QString monoFamily READ monoFamily CONSTANT FINAL)
    Q_PROPERTY(int fontTiny MEMBER m_fontTiny CONSTANT FINAL)
    Q_PROPERTY(int fontMicro MEMBER m_fontMicro CONSTANT FINAL)
    Q_PROPERTY(int fontCaption MEMBER m_fontCaption CONSTANT FINAL)
    Q_PROPERTY(int fontSmall MEMBER m_fontSmall CONSTANT FINAL)
    Q_PROPERTY(int fontBody MEMBER m_fontBody CONSTANT FINAL)
    Q_PROPERTY(int fontBodyLarge MEMBER m_fontBodyLarge CONSTANT FINAL)
    Q_PROPERTY(int fontSubtitle MEMBER m_fontSubtitle CONSTANT FINAL)
    Q_PROPERTY(int fontTitle MEMBER m_fontTitle CONSTANT FINAL)
    Q_PROPERTY(int fontTitleLarge MEMBER m_fontTitleLarge CONSTANT FINAL)
    Q_PROPERTY(int fontHeading MEMBER m_fontHeading CONSTANT FINAL)
    Q_PROPERTY(int fontHeadingLarge MEMBER m_fontHeadingLarge CONSTANT FINAL)
    Q_PROPERTY(int fontHeadline MEMBER m_fontHeadline CONSTANT FINAL)
    Q_PROPERTY(int fontDisplay MEMBER m_fontDisplay CONSTANT FINAL)
    Q_PROPERTY(int fontDisplayLarge MEMBER m_fontDisplayLarge CONSTANT FINAL)
    Q_PROPERTY(int fontHero MEMBER m_fontHero CONSTANT FINAL)

    // Spacing and corner radii, in pixels
    // The smallest size of the main window.
    Q_PROPERTY(int minimumWindowWidth MEMBER m_minimumWindowWidth CONSTANT FINAL)
    Q_PROPERTY(int minimumWindowHeight MEMBER m_minimumWindowHeight CONSTANT FINAL)
    Q_PROPERTY(int spaceXs MEMBER m_spaceXs CONSTANT FINAL)
    Q_PROPERTY(int spaceSm MEMBER m_spaceSm CONSTANT FINAL)
    Q_PROPERTY(int spaceMd MEMBER m_spaceMd CONSTANT FINAL)
    Q_PROPERTY(int spaceLg MEMBER m_spaceLg CONSTANT FINAL)
    Q_PROPERTY(int spaceXl MEMBER m_spaceXl CONSTANT FINAL)
    Q_PROPERTY(int spaceXxl MEMBER m_spaceXxl CONSTANT FINAL)
    Q_PROPERTY(int radiusXs MEMBER m_radiusXs CONSTANT FINAL)
    Q_PROPERTY(int radiusSm MEMBER m_radiusSm CONSTANT FINAL)
    Q_PROPERTY(int radiusMd MEMBER m_radiusMd CONSTANT FINAL)
    Q_PROPERTY(int radiusLg MEMBER m_radiusLg CONSTANT FINAL)
    Q_PROPERTY(int radiusXl MEMBER m_radiusXl CONSTANT FINAL)
    Q_PROPERTY(int radiusCard MEMBER m_radiusCard CONSTANT FINAL)
    Q_PROPERTY(int radiusPanel MEMBER m_radiusPanel CONSTANT FINAL)

public:
    enum Tone {
        Neutral = int(theme::Tone::Neutral),
        Info = int(theme::Tone::Info),
        Success = int(theme::Tone::Success),
        Warning = int(theme::Tone::Warning),
        Danger = int(theme::Tone::Danger),
        Teal = int(theme::Tone::Teal),
        Accent = int(theme::Tone::Accent),
        Violet = int(theme::Tone::Violet),
        Sky = int(theme::Tone::Sky),
    };
    Q_ENUM(Tone)

    explicit ThemeTokens(QObject* parent = nullptr);

    bool isDark() const { return m_dark; }
    void setDark(bool dark);
    qreal t() const { return m_t; }

    QColor canvas() const { return colour(theme::Token::Canvas); }
    QColor surface() const { return colour(theme::Token::Surface); }
    QColor card() const { return colour(theme::Token::Card); }
    QColor tableHeader() const { return colour(theme::Token::TableHeader); }
    QColor windowBackground() const { return colour(theme::Token::WindowBackground); }
    QColor textPrimary() const { return colour(theme::Token::TextPrimary); }
    QColor textSecondary() const { return colour(theme::Token::TextSecondary); }
    QColor textMuted() const { return colour(theme::Token::TextMuted); }
    QColor border() const { return colour(theme::Token::Border); }
    QColor divider() const { return colour(theme::Token::Divider); }
    QColor avatarRing() const { return colour(theme::Token::AvatarRing); }
    QColor track() const { return colour(theme::Token::Track); }
    QColor selectedRow() const { return colour(theme::Token::SelectedRow); }
    QColor raisedShadow() const { return colour(theme::Token::RaisedShadow); }
    QColor scrim() const { return colour(theme::Token::Scrim); }
    QColor primary() const { return colour(theme::Token::Primary); }
    QColor secondary() const { return colour(theme::Token::Secondary); }
    QColor error() const { return colour(theme::Token::Error); }
    QColor cardFill() const { return colour(theme::Token::CardFill); }
    QColor cardBorder() const { return colour(theme::Token::CardBorder); }
    QColor buttonFill() const { return colour(theme::Token::ButtonFill); }
    QColor buttonText() const { return colour(theme::Token::ButtonText); }
    QColor outlinedText() const { return colour(theme::Token::OutlinedText); }
    QColor outlinedBorder() const { return colour(theme::Token::OutlinedBorder); }
    QColor fieldFill() const { return colour(theme::Token::FieldFill); }
    QColor fieldBorder() const { return colour(theme::Token::FieldBorder); }
    QColor fieldFocusedBorder() const { return colour(theme::Token::FieldFocusedBorder); }
    QColor fieldLabel() const { return colour(theme::Token::FieldLabel); }
    QColor fieldHint() const { return colour(theme::Token::FieldHint); }
    QColor dialogBackground() const { return colour(theme::Token::DialogBackground); }
    QColor dialogBorder() const { return colour(theme::Token::DialogBorder); }
    QColor dialogTitle() const { return colour(theme::Token::DialogTitle); }
    QColor dialogBody() const { return colour(theme::Token::DialogBody); }
    QColor appBarBackground() const { return colour(theme::Token::AppBarBackground); }
    QColor blue() const { return colour(theme::Token::Blue); }
    QColor blueBright() const { return colour(theme::Token::BlueBright); }
    QColor blueDeep() const { return colour(theme::Token::BlueDeep); }
    QColor blueMist() const { return colour(theme::Token::BlueMist); }
    QColor green() const { return colour(theme::Token::Green); }
    QColor greenDeep() const { return colour(theme::Token::GreenDeep); }
    QColor amber() const { return colour(theme::Token::Amber); }
    QColor red() const { return colour(theme::Token::Red); }
    QColor redBright() const { return colour(theme::Token::RedBright); }
    QColor teal() const { return colour(theme::Token::Teal); }
    QColor sky() const { return colour(theme::Token::Sky); }
    QColor indigo() const { return colour(theme::Token::Indigo); }
    QColor indigoPale() const { return colour(theme::Token::IndigoPale); }
    QColor white() const { return colour(theme::Token::White); }
    QColor black() const { return colour(theme::Token::Black); }
    QColor grey() const { return colour(theme::Token::Grey); }
    QColor greyLight() const { return colour(theme::Token::GreyLight); }
    QColor accentText() const { return colour(theme::Token::AccentText); }
    QColor accentStrong() const { return colour(theme::Token::AccentStrong); }
    QColor accentDeep() const { return colour(theme::Token::AccentDeep); }
    QColor link() const { return colour(theme::Token::Link); }
    QColor brandMark() const { return colour(theme::Token::BrandMark); }
    QColor brandMarkEnd() const { return colour(theme::Token::BrandMarkEnd); }
    QColor figureTeal() const { return colour(theme::Token::FigureTeal); }
    QColor tintFill() const { return colour(theme::Token::TintFill); }
    QColor tintBorder() const { return colour(theme::Token::TintBorder); }
    QColor tintFillRaised() const { return colour(theme::Token::TintFillRaised); }
    QColor tintBorderSoft() const { return colour(theme::Token::TintBorderSoft); }
    QColor bannerStart() const { return colour(theme::Token::BannerStart); }
    QColor bannerEnd() const { return colour(theme::Token::BannerEnd); }
    QColor auditStart() const { return colour(theme::Token::AuditStart); }
    QColor auditEnd() const { return colour(theme::Token::AuditEnd); }
    QColor pendingText() const { return colour(theme::Token::PendingText); }
    QColor pendingFill() const { return colour(theme::Token::PendingFill); }
    QColor pendingBorder() const { return colour(theme::Token::PendingBorder); }
    QColor codeSurface() const { return colour(theme::Token::CodeSurface); }
    QColor codeSurfaceAlt() const { return colour(theme::Token::CodeSurfaceAlt); }
    QColor codeBorder() const { return colour(theme::Token::CodeBorder); }
    QColor codeText() const { return colour(theme::Token::CodeText); }
    QColor panelSubtle() const { return colour(theme::Token::PanelSubtle); }
    QColor panelSubtleAlt() const { return colour(theme::Token::PanelSubtleAlt); }
    QColor previewSurface() const { return colour(theme::Token::PreviewSurface); }
    QColor terminal() const { return colour(theme::Token::Terminal); }
    QColor console() const { return colour(theme::Token::Console); }
    QColor consoleText() const { return colour(theme::Token::ConsoleText); }
    QColor codeBlock() const { return colour(theme::Token::CodeBlock); }
    QColor codeBlockText() const { return colour(theme::Token::CodeBlockText); }
    QColor packageStart() const { return colour(theme::Token::PackageStart); }
    QColor packageEnd() const { return colour(theme::Token::PackageEnd); }
    QColor packageTitle() const { return colour(theme::Token::PackageTitle); }
    QColor packageBody() const { return colour(theme::Token::PackageBody); }
    QColor packageBorder() const { return colour(theme::Token::PackageBorder); }

    ToneColors* neutral() const { return tone(Neutral); }
    ToneColors* info() const { return tone(Info); }
    ToneColors* success() const { return tone(Success); }
    ToneColors* warning() const { return tone(Warning); }
    ToneColors* danger() const { return tone(Danger); }
    ToneColors* tealTone() const { return tone(Teal); }

    QString fontFamily() const { return QStringLiteral("Segoe UI"); }
    QString iconFont() const;
    QString outlinedIconFont() const;
    QString monoFamily() const { return monospaceFamily(); }

    // The colours of a tone, or of the tone of a status word ("dirty" -> Danger).
    Q_INVOKABLE corvel::ui::ToneColors* tone(int tone) const;
    Q_INVOKABLE corvel::ui::ToneColors* status(const QString& word) const;
    // `color` with its alpha replaced by `opacity` (0..1).
    Q_INVOKABLE QColor alpha(const QColor& color, qreal opacity) const;
    // The colour between a light and a dark value at position `t`; bind with Theme.t.
    Q_INVOKABLE QColor mix(const QColor& light, const QColor& dark, qreal t) const;

signals:
    void darkChanged();
    void changed();

private:
    static constexpr std::size_t kTokenCount = std::size_t(theme::Token::Count);

    QColor colour(theme::Token token) const { return m_colours[std::size_t(token)]; }
    void setT(qreal t);

    bool m_dark = false;
    qreal m_t = 0;
    QVariantAnimation* m_switch = nullptr;
    std::array<theme::TokenPair, kTokenCount> m_pairs{};
    std::array<QColor, kTokenCount> m_colours{};
    std::array<ToneColors*, theme::kToneCount> m_tones{};

    int m_fontTiny = 9, m_fontMicro = 10, m_fontCaption = 11, m_fontSmall = 12, m_fontBody = 13, m_fontBodyLarge = 14,
        m_fontSubtitle = 15, m_fontTitle = 16, m_fontTitleLarge = 17, m_fontHeading = 18, m_fontHeadingLarge = 19,
        m_fontHeadline = 20, m_fontDisplay = 22, m_fontDisplayLarge = 26, m_fontHero = 28;
    int m_minimumWindowWidth = theme::kMinimumWindowWidth, m_minimumWindowHeight = theme::kMinimumWindowHeight;
    int m_spaceXs = 4, m_spaceSm = 8, m_spaceMd = 12, m_spaceLg = 16, m_spaceXl = 24, m_spaceXxl = 32;
    int m_radiusXs = 4, m_radiusSm = 6, m_radiusMd = 8, m_radiusLg = 10, m_radiusXl = 12, m_radiusCard = 14,
        m_radiusPanel = 20;
};

}  // namespace corvel::ui
