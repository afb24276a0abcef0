/*
 * Gives QML one singleton, Theme, from which screens read colours, tone objects, font families and
 * pixel sizes. A colour property goes through a getter into one array indexed by theme::Token, and
 * the colours announce themselves together through the signal `changed`, which `t` shares. Tones
 * are separate long-lived objects: the pointer a screen gets stays the same while the colours
 * inside it change and send their own signal. Sizes are plain members declared CONSTANT, so QML
 * reads them without watching for changes. The state that has to stay in step is `m_dark`, `m_t`,
 * the colour array and the tone objects.
 */
#pragma once

#include "mono_font.h"
#include "theme/layout.h"
#include "theme/tokens.h"

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QString>
#include <array>

// The class below holds just a pointer to it, so a forward declaration is enough and users of this
// header don't pull in the animation header.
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
    Q_PROPERTY(QColor glaze READ glaze NOTIFY changed FINAL)
    Q_PROPERTY(QColor wash READ wash NOTIFY changed FINAL)
    Q_PROPERTY(QColor outline READ outline NOTIFY changed FINAL)

public:
    // The parent matters for more than clean-up. QML's garbage collector may take over a QObject
    // that an invokable method returns when that object has no parent, and these objects are
    // returned by tone() and status(). With a parent they stay in C++ hands.
    ToneColors(theme::Tone tone, QObject* parent);

    // This and the nine getters after it return a stored colour without computing anything, so a
    // binding may read them as often as it likes. What they return is as fresh as the last colours
    // stored in the members.
    QColor color() const { return m_color; }
    QColor text() const { return m_text; }
    QColor fill() const { return m_fill; }
    QColor softFill() const { return m_softFill; }
    QColor mark() const { return m_mark; }
    QColor tint() const { return m_tint; }
    QColor textTint() const { return m_textTint; }
    QColor glaze() const { return m_glaze; }
    QColor wash() const { return m_wash; }
    QColor outline() const { return m_outline; }

    // `t` has the scale of ThemeTokens::t(): 0 is light, 1 is dark, and values between belong to a
    // switch in progress. The colour members are private and have no setters, so after
    // construction this is the one declared way to move a tone to another point of the switch.
    void update(qreal t);

signals:
    // One signal serves all ten colour properties, so a single emission makes QML evaluate the
    // bindings on any of them again. Direct connections run during the emission itself, so the ten
    // members need their new values before it is sent; otherwise a binding could mix old and new
    // colours.
    void changed();

private:
    // The source data for this tone. The type is theme::ToneColours, with a "u", and is not the
    // QObject class ToneColors it sits in; the two names differ by that one letter.
    theme::ToneColours m_pairs;
    // A default-constructed QColor is invalid, so these have no usable value until they are
    // assigned. They are kept as members to let the getters stay plain reads.
    QColor m_color, m_text, m_fill, m_softFill, m_mark, m_tint, m_textTint, m_glaze, m_wash, m_outline;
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
    // The brand's accent and what is drawn on solid fills, the same in both themes
    Q_PROPERTY(QColor accent READ accent NOTIFY changed FINAL)
    Q_PROPERTY(QColor accentOutline READ accentOutline NOTIFY changed FINAL)
    Q_PROPERTY(QColor onAccent READ onAccent NOTIFY changed FINAL)
    Q_PROPERTY(QColor destructive READ destructive NOTIFY changed FINAL)
    Q_PROPERTY(QColor successDeep READ successDeep NOTIFY changed FINAL)
    Q_PROPERTY(QColor auditAccent READ auditAccent NOTIFY changed FINAL)
    Q_PROPERTY(QColor auditTextSoft READ auditTextSoft NOTIFY changed FINAL)
    // Translucent layers: washes, edges and overlays over the page
    Q_PROPERTY(QColor accentWash READ accentWash NOTIFY changed FINAL)
    Q_PROPERTY(QColor accentBadge READ accentBadge NOTIFY changed FINAL)
    Q_PROPERTY(QColor accentSelected READ accentSelected NOTIFY changed FINAL)
    Q_PROPERTY(QColor accentHalo READ accentHalo NOTIFY changed FINAL)
    Q_PROPERTY(QColor accentEdge READ accentEdge NOTIFY changed FINAL)
    Q_PROPERTY(QColor accentSelection READ accentSelection NOTIFY changed FINAL)
    Q_PROPERTY(QColor accentSelectionSoft READ accentSelectionSoft NOTIFY changed FINAL)
    Q_PROPERTY(QColor primarySelected READ primarySelected NOTIFY changed FINAL)
    Q_PROPERTY(QColor dangerEdge READ dangerEdge NOTIFY changed FINAL)
    Q_PROPERTY(QColor accentGlow READ accentGlow NOTIFY changed FINAL)
    Q_PROPERTY(QColor primarySelection READ primarySelection NOTIFY changed FINAL)
    Q_PROPERTY(QColor successWash READ successWash NOTIFY changed FINAL)
    Q_PROPERTY(QColor successPanel READ successPanel NOTIFY changed FINAL)
    Q_PROPERTY(QColor successBadge READ successBadge NOTIFY changed FINAL)
    Q_PROPERTY(QColor successBorder READ successBorder NOTIFY changed FINAL)
    Q_PROPERTY(QColor successBorderStrong READ successBorderStrong NOTIFY changed FINAL)
    Q_PROPERTY(QColor successBorderFading READ successBorderFading NOTIFY changed FINAL)
    Q_PROPERTY(QColor onAccentFaint READ onAccentFaint NOTIFY changed FINAL)
    Q_PROPERTY(QColor onAccentSoft READ onAccentSoft NOTIFY changed FINAL)
    Q_PROPERTY(QColor borderSoft READ borderSoft NOTIFY changed FINAL)
    Q_PROPERTY(QColor borderFaint READ borderFaint NOTIFY changed FINAL)
    Q_PROPERTY(QColor neutralWash READ neutralWash NOTIFY changed FINAL)
    Q_PROPERTY(QColor avatarIdle READ avatarIdle NOTIFY changed FINAL)
    Q_PROPERTY(QColor hoverOverlay READ hoverOverlay NOTIFY changed FINAL)
    Q_PROPERTY(QColor pressedOverlay READ pressedOverlay NOTIFY changed FINAL)
    Q_PROPERTY(QColor rowHover READ rowHover NOTIFY changed FINAL)
    Q_PROPERTY(QColor shadowLayer READ shadowLayer NOTIFY changed FINAL)
    Q_PROPERTY(QColor cardShadow READ cardShadow NOTIFY changed FINAL)
    // Accent text and tints
    // Paper in both themes: an invoice is shown as it prints.
    Q_PROPERTY(QColor paper READ paper NOTIFY changed FINAL)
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

    // The smallest size of the main window.
    Q_PROPERTY(int minimumWindowWidth MEMBER m_minimumWindowWidth CONSTANT FINAL)
    Q_PROPERTY(int minimumWindowHeight MEMBER m_minimumWindowHeight CONSTANT FINAL)
    // Spacing, sizes and corner radii, in pixels: the steps of the scale
    Q_PROPERTY(int spaceXs MEMBER m_spaceXs CONSTANT FINAL)
    Q_PROPERTY(int spaceSm MEMBER m_spaceSm CONSTANT FINAL)
    Q_PROPERTY(int spaceMd MEMBER m_spaceMd CONSTANT FINAL)
    Q_PROPERTY(int spaceLg MEMBER m_spaceLg CONSTANT FINAL)
    Q_PROPERTY(int spaceXl MEMBER m_spaceXl CONSTANT FINAL)
    Q_PROPERTY(int spaceXxl MEMBER m_spaceXxl CONSTANT FINAL)
    // Gaps between siblings, by what they separate
    Q_PROPERTY(int hairline MEMBER m_hairline CONSTANT FINAL)
    Q_PROPERTY(int spaceXxs MEMBER m_spaceXxs CONSTANT FINAL)
    Q_PROPERTY(int gapLabel MEMBER m_gapLabel CONSTANT FINAL)
    Q_PROPERTY(int gapIcon MEMBER m_gapIcon CONSTANT FINAL)
    Q_PROPERTY(int gapItems MEMBER m_gapItems CONSTANT FINAL)
    Q_PROPERTY(int gapRows MEMBER m_gapRows CONSTANT FINAL)
    Q_PROPERTY(int gapBlocks MEMBER m_gapBlocks CONSTANT FINAL)
    Q_PROPERTY(int gapSections MEMBER m_gapSections CONSTANT FINAL)
    // Insets of cards, banners, buttons and pills
    Q_PROPERTY(int cardPadding MEMBER m_cardPadding CONSTANT FINAL)
    Q_PROPERTY(int cardPaddingCompact MEMBER m_cardPaddingCompact CONSTANT FINAL)
    Q_PROPERTY(int bannerPadding MEMBER m_bannerPadding CONSTANT FINAL)
    Q_PROPERTY(int buttonPaddingX MEMBER m_buttonPaddingX CONSTANT FINAL)
    Q_PROPERTY(int buttonPaddingY MEMBER m_buttonPaddingY CONSTANT FINAL)
    Q_PROPERTY(int pillPaddingX MEMBER m_pillPaddingX CONSTANT FINAL)
    Q_PROPERTY(int pillPaddingY MEMBER m_pillPaddingY CONSTANT FINAL)
    // Heights of controls and bars, sizes of icons
    Q_PROPERTY(int controlHeight MEMBER m_controlHeight CONSTANT FINAL)
    Q_PROPERTY(int controlHeightCompact MEMBER m_controlHeightCompact CONSTANT FINAL)
    Q_PROPERTY(int controlHeightDense MEMBER m_controlHeightDense CONSTANT FINAL)
    Q_PROPERTY(int controlHeightSmall MEMBER m_controlHeightSmall CONSTANT FINAL)
    Q_PROPERTY(int iconButtonSize MEMBER m_iconButtonSize CONSTANT FINAL)
    Q_PROPERTY(int barHeight MEMBER m_barHeight CONSTANT FINAL)
    Q_PROPERTY(int barHeightLarge MEMBER m_barHeightLarge CONSTANT FINAL)
    // Widths of dialog bodies.
    Q_PROPERTY(int confirmDialogWidth MEMBER m_confirmDialogWidth CONSTANT FINAL)
    Q_PROPERTY(int invoicePreviewWidth MEMBER m_invoicePreviewWidth CONSTANT FINAL)
    Q_PROPERTY(int iconXs MEMBER m_iconXs CONSTANT FINAL)
    Q_PROPERTY(int iconSm MEMBER m_iconSm CONSTANT FINAL)
    Q_PROPERTY(int iconMd MEMBER m_iconMd CONSTANT FINAL)
    Q_PROPERTY(int iconLg MEMBER m_iconLg CONSTANT FINAL)
    Q_PROPERTY(int iconXl MEMBER m_iconXl CONSTANT FINAL)
    Q_PROPERTY(int iconXxl MEMBER m_iconXxl CONSTANT FINAL)
    Q_PROPERTY(int iconHero MEMBER m_iconHero CONSTANT FINAL)
    // How far a shadow or a focus ring stands out from what it surrounds.
    Q_PROPERTY(int shadowOffset MEMBER m_shadowOffset CONSTANT FINAL)
    Q_PROPERTY(int radiusXs MEMBER m_radiusXs CONSTANT FINAL)
    Q_PROPERTY(int radiusSm MEMBER m_radiusSm CONSTANT FINAL)
    Q_PROPERTY(int radiusMd MEMBER m_radiusMd CONSTANT FINAL)
    Q_PROPERTY(int radiusLg MEMBER m_radiusLg CONSTANT FINAL)
    Q_PROPERTY(int radiusXl MEMBER m_radiusXl CONSTANT FINAL)
    Q_PROPERTY(int radiusCard MEMBER m_radiusCard CONSTANT FINAL)
    Q_PROPERTY(int radiusPanel MEMBER m_radiusPanel CONSTANT FINAL)
    Q_PROPERTY(int radiusFocusRing MEMBER m_radiusFocusRing CONSTANT FINAL)

public:
    // QML can't see theme::Tone, so its values are repeated here for calls such as
    // Theme.tone(Theme.Violet). Each enumerator takes its number from the original, so reordering
    // theme::Tone can't make the two disagree. A tone added there still needs a line here before
    // QML can name it. The names start with a capital because QML requires that of enum values.
    enum Tone {
        Neutral = int(theme::Tone::Neutral),
        Info = int(theme::Tone::Info),
        Success = int(theme::Tone::Success),
        Warning = int(theme::Tone::Warning),
        Danger = int(theme::Tone::Danger),
        // The matching property is called `tealTone`, not `teal`; the other five tone properties
        // carry the enumerator's name in lower case.
        Teal = int(theme::Tone::Teal),
        // Accent, Violet and Sky have no property of their own and are reached through tone(). In
        // QML, Theme.Accent is this number while Theme.accent is a colour, so the capital decides
        // which one a screen gets.
        Accent = int(theme::Tone::Accent),
        Violet = int(theme::Tone::Violet),
        Sky = int(theme::Tone::Sky),
    };
    // Registers the enum with the meta-object system, which is what makes the names visible to
    // QML. It has to follow the enum's definition.
    Q_ENUM(Tone)

    explicit ThemeTokens(QObject* parent = nullptr);

    // Tells which theme is chosen, not how far the switch to it has come. A screen that has to
    // blend something of its own along with the colours reads `t` instead.
    bool isDark() const { return m_dark; }
    // An assignment to Theme.dark in QML arrives here. The property reports through darkChanged,
    // apart from `changed`, so code interested in the choice of theme isn't woken by the steps of
    // the fade.
    void setDark(bool dark);
    // It shares the signal `changed` with the colours, so a binding that mixes two values by `t`
    // is evaluated again together with the bindings on the colours. The property has no WRITE, so
    // QML can't set it.
    qreal t() const { return m_t; }

    // The getters from here to packageBorder() all work alike: canvas() asks colour() for
    // Token::Canvas and gets the array entry at that token's number. A new colour therefore needs
    // an enumerator in theme::Token, a Q_PROPERTY with NOTIFY changed, and a getter here. The
    // order of the getters is free, since the lookup goes by token and not by position.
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
    // Token::Accent is unrelated to the enumerator Accent of Tone above: this one indexes the
    // colour array and gives a single QColor, the other picks a ToneColors object with ten. Though
    // the accent is meant to look the same in both themes, it takes the same path as the rest, so
    // its bindings are evaluated again during a switch.
    QColor accent() const { return colour(theme::Token::Accent); }
    QColor accentOutline() const { return colour(theme::Token::AccentOutline); }
    QColor onAccent() const { return colour(theme::Token::OnAccent); }
    QColor destructive() const { return colour(theme::Token::Destructive); }
    QColor successDeep() const { return colour(theme::Token::SuccessDeep); }
    QColor auditAccent() const { return colour(theme::Token::AuditAccent); }
    QColor auditTextSoft() const { return colour(theme::Token::AuditTextSoft); }
    // For the translucent layers the alpha is part of the colour itself. An item filled with one
    // needs no opacity of its own; setting one would multiply the two and fade the item's children
    // as well.
    QColor accentWash() const { return colour(theme::Token::AccentWash); }
    QColor accentBadge() const { return colour(theme::Token::AccentBadge); }
    QColor accentSelected() const { return colour(theme::Token::AccentSelected); }
    QColor accentHalo() const { return colour(theme::Token::AccentHalo); }
    QColor accentEdge() const { return colour(theme::Token::AccentEdge); }
    QColor accentSelection() const { return colour(theme::Token::AccentSelection); }
    QColor accentSelectionSoft() const { return colour(theme::Token::AccentSelectionSoft); }
    QColor primarySelected() const { return colour(theme::Token::PrimarySelected); }
    QColor dangerEdge() const { return colour(theme::Token::DangerEdge); }
    QColor accentGlow() const { return colour(theme::Token::AccentGlow); }
    QColor primarySelection() const { return colour(theme::Token::PrimarySelection); }
    QColor successWash() const { return colour(theme::Token::SuccessWash); }
    QColor successPanel() const { return colour(theme::Token::SuccessPanel); }
    QColor successBadge() const { return colour(theme::Token::SuccessBadge); }
    QColor successBorder() const { return colour(theme::Token::SuccessBorder); }
    QColor successBorderStrong() const { return colour(theme::Token::SuccessBorderStrong); }
    QColor successBorderFading() const { return colour(theme::Token::SuccessBorderFading); }
    QColor onAccentFaint() const { return colour(theme::Token::OnAccentFaint); }
    QColor onAccentSoft() const { return colour(theme::Token::OnAccentSoft); }
    QColor borderSoft() const { return colour(theme::Token::BorderSoft); }
    QColor borderFaint() const { return colour(theme::Token::BorderFaint); }
    QColor neutralWash() const { return colour(theme::Token::NeutralWash); }
    QColor avatarIdle() const { return colour(theme::Token::AvatarIdle); }
    QColor hoverOverlay() const { return colour(theme::Token::HoverOverlay); }
    QColor pressedOverlay() const { return colour(theme::Token::PressedOverlay); }
    QColor rowHover() const { return colour(theme::Token::RowHover); }
    QColor shadowLayer() const { return colour(theme::Token::ShadowLayer); }
    QColor cardShadow() const { return colour(theme::Token::CardShadow); }
    // Paper is looked up like the others and not written as a constant white, so the value stays
    // in the token table and the property can keep the common NOTIFY signal.
    QColor paper() const { return colour(theme::Token::Paper); }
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

    // These six are shortcuts for tone() with a fixed argument; the unscoped enumerator converts
    // to the int it takes. Their properties are CONSTANT because the pointer doesn't change, yet
    // Theme.success.text still follows the theme: the binding also watches `text` on the
    // ToneColors object, which has a NOTIFY signal of its own.
    ToneColors* neutral() const { return tone(Neutral); }
    ToneColors* info() const { return tone(Info); }
    ToneColors* success() const { return tone(Success); }
    ToneColors* warning() const { return tone(Warning); }
    ToneColors* danger() const { return tone(Danger); }
    ToneColors* tealTone() const { return tone(Teal); }

    // A family name is a request, not a guarantee: where the system has no such font, Qt picks a
    // substitute. QStringLiteral builds the string's data at compile time, so reading the property
    // allocates nothing.
    QString fontFamily() const { return QStringLiteral("Segoe UI"); }
    // The property is CONSTANT, so QML won't ask for the name again after reloadFonts(). That
    // works because the icon fonts keep their families through a reload; registering one under
    // another name at run time would leave icons drawn from a font that isn't there.
    QString iconFont() const;
    QString outlinedIconFont() const;
    // Passes on what monospaceFamily() finds. As with the other families, bindings don't watch for
    // a later change, because the property is CONSTANT.
    QString monoFamily() const { return monospaceFamily(); }

    // The colours of a tone, or of the tone of a status word ("dirty" -> Danger).
    Q_INVOKABLE corvel::ui::ToneColors* tone(int tone) const;
    // In a binding such as Theme.status(word).text, QML watches `word` and the `text` property of
    // the object returned. The colour thus follows both a new word and a change of theme, although
    // the call itself has no NOTIFY signal.
    Q_INVOKABLE corvel::ui::ToneColors* status(const QString& word) const;
    // `color` with its alpha replaced by `opacity` (0..1): the building blocks' hover and
    // press layers over a colour their user chooses. Screens draw with named tokens.
    Q_INVOKABLE QColor alpha(const QColor& color, qreal opacity) const;
    // A colour that is not a token (a brand colour the tenant picks) as a tone's glaze
    // (a quiet tile) or wash (a badge) would show it.
    Q_INVOKABLE QColor glazeOf(const QColor& color) const;
    // For washOf(), as for glazeOf(), QML repeats the call when a property read in the binding
    // changes, for instance the colour passed in. It can't see what the C++ side reads inside the
    // call. A binding whose result has to move with the theme switch needs to read a notifying
    // property as well, such as Theme.t.
    Q_INVOKABLE QColor washOf(const QColor& color) const;

signals:
    // Belongs to `dark` alone. Colours must not be bound to it, since they go on changing after
    // the choice of theme has been made.
    void darkChanged();
    // Shared by `t` and all the colour properties of this class. One emission makes QML evaluate a
    // great many bindings, so it is meant to be sent once per step, after the whole array is
    // filled, and not once per colour.
    void changed();

private:
    // Sizes both arrays below. It needs Count to stay the last enumerator of theme::Token and the
    // others to run from 0 without explicit jumps; a token numbered above Count would index past
    // the end.
    static constexpr std::size_t kTokenCount = std::size_t(theme::Token::Count);

    // An unchecked array access. Any real token is in range as long as Count stays last, but
    // Token::Count itself is one past the end and must not be passed. The result is a copy, so a
    // caller can't alter the stored colour.
    QColor colour(theme::Token token) const { return m_colours[std::size_t(token)]; }
    // Private, so that no screen can leave the theme standing halfway. `m_t`, the colour array and
    // the tone objects, which take the same number through ToneColors::update(), have to describe
    // the same moment, or a card and the badge on it would be drawn at different stages of the
    // switch.
    void setT(qreal t);

    // The two defaults belong together: not dark, and t = 0, which is fully light. Changing one
    // without the other would start the program with a theme that reports one thing and draws
    // another.
    bool m_dark = false;
    qreal m_t = 0;
    // Null until an animation is assigned, so code that may run earlier has to allow for that. It
    // is a raw pointer and the class declares no destructor, which leaves its lifetime to Qt's
    // parent and child ownership.
    QVariantAnimation* m_switch = nullptr;
    // The input side, with one pair for each token at the token's own number. The same index in
    // `m_colours` holds that token's current colour, so the two arrays can be walked together with
    // a single counter.
    std::array<theme::TokenPair, kTokenCount> m_pairs{};
    // The output side, kept so that a getter costs one array read. Many bindings read colours at
    // each step of a switch, and blending in the getters would repeat the same work for every
    // reader. Entries are invalid colours until first filled.
    std::array<QColor, kTokenCount> m_colours{};
    // Indexed by the number of a theme::Tone, so kToneCount has to be larger than the highest of
    // them. The pointers start null. Once a screen has read one through a CONSTANT property it
    // keeps it, so an object here must not be replaced during the singleton's life.
    std::array<ToneColors*, theme::kToneCount> m_tones{};

    // All the sizes from here on are ordinary members and not static constants because
    // Q_PROPERTY's MEMBER reads them through the object. They must keep their initial values: a
    // CONSTANT property has no signal to tell QML of a change. The type scale climbs by one pixel
    // from 9 to 20, then jumps to 22, 26 and 28. These are pixels, so in QML they go to
    // font.pixelSize and not to pointSize.
    int m_fontTiny = 9, m_fontMicro = 10, m_fontCaption = 11, m_fontSmall = 12, m_fontBody = 13, m_fontBodyLarge = 14,
        m_fontSubtitle = 15, m_fontTitle = 16, m_fontTitleLarge = 17, m_fontHeading = 18, m_fontHeadingLarge = 19,
        m_fontHeadline = 20, m_fontDisplay = 22, m_fontDisplayLarge = 26, m_fontHero = 28;
    // Unlike the other sizes these come from named constants in the theme namespace, so C++ code
    // that uses the same constants and QML can't drift apart. Change the constants, not these
    // lines.
    int m_minimumWindowWidth = theme::kMinimumWindowWidth, m_minimumWindowHeight = theme::kMinimumWindowHeight;
    // These six steps are all multiples of 4. A value that doesn't fit that grid belongs among the
    // named gaps that follow.
    int m_spaceXs = 4, m_spaceSm = 8, m_spaceMd = 12, m_spaceLg = 16, m_spaceXl = 24, m_spaceXxl = 32;
    // `m_spaceXxs` is named like the scale above but, at 2, is off its grid of 4 and listed with
    // the gaps. The gaps rise from 1 to 20 in uneven steps, so one can't be computed from another.
    int m_hairline = 1, m_spaceXxs = 2, m_gapLabel = 5, m_gapIcon = 6, m_gapItems = 10, m_gapRows = 14,
        m_gapBlocks = 18, m_gapSections = 20;
    // An inset applies on each side, so it counts twice against a width: a card 400 wide with the
    // normal padding of 20 leaves 360 for its content, and 364 with the compact 18.
    int m_cardPadding = 20, m_cardPaddingCompact = 18, m_bannerPadding = 28, m_buttonPaddingX = 14,
        m_buttonPaddingY = 9, m_pillPaddingX = 10, m_pillPaddingY = 6;
    // The bars leave room around the controls they hold. In a bar of 50, a control of 44 has 3
    // pixels above and below, and an icon button of 40 has 5. In the large bar of 64 the same two
    // have 10 and 12.
    int m_controlHeight = 44, m_controlHeightCompact = 38, m_controlHeightDense = 36, m_controlHeightSmall = 32,
        m_iconButtonSize = 40, m_barHeight = 50, m_barHeightLarge = 64;
    // Both have to fit in the smallest window, so raising either one means checking it against
    // `m_minimumWindowWidth`.
    int m_confirmDialogWidth = 440, m_invoicePreviewWidth = 640;
    // The icon sizes go up by two pixels from 14 to 24, then straight to 36. An icon of 20 centred
    // in the icon button of 40 has 10 pixels free on each side.
    int m_iconXs = 14, m_iconSm = 16, m_iconMd = 18, m_iconLg = 20, m_iconXl = 22, m_iconXxl = 24, m_iconHero = 36;
    // Counted on each side: a ring around an item 100 wide is 106 wide. Layouts that clip their
    // content need at least this much margin, or the ring and the shadow are cut off.
    int m_shadowOffset = 3;
    // The focus ring's 16 stands last, out of order, between the card's 14 and the panel's 20. Qt
    // Quick limits a rectangle's radius to half its shorter side, so the panel's 20 on something
    // 32 high is drawn as 16.
    int m_radiusXs = 4, m_radiusSm = 6, m_radiusMd = 8, m_radiusLg = 10, m_radiusXl = 12, m_radiusCard = 14,
        m_radiusPanel = 20, m_radiusFocusRing = 16;
};

}  // namespace corvel::ui
