/*
 * Ties the controls of the system settings tab to GameSetting in both directions. Awake attaches a
 * handler to each control, and a change by the player is written to the settings at once. OnReset
 * goes the other way, setting the controls from the settings, with mRedrawing raised so that the
 * handlers ignore those changes. Each attachment leaves a remover in mDetach, which OnDestroyed
 * runs.
 */
#include "frontend/SystemSettingWindow.h"

#include <cmath>

#include "data/DataNames.h"
#include "data/DataRules.h"
#include "data/Text4UI.h"
#include "data/rows/GlobalValueId.h"
#include "app/StringBuilderManager.h"
#include "frontend/settings/GameSetting.h"
#include "platform/Audio.h"
#include "platform/ComponentFactory.h"
#include "ui/UiClassFields.h"

namespace {

using PictureQuality = GameSetting::PictureQuality;

// Adds the handler to the control's listeners and returns what removes it again.
template <class Control, class Handler> std::function<void()> Attach(Control& control, Handler handler) {
    // The remover finds its handler by position, so handlers must be taken off a control in
    // reverse order of adding. It holds a reference rather than a bare pointer and does nothing if
    // the control is already gone.
    control.onChange.push_back(std::move(handler));
    const size_t index = control.onChange.size() - 1;
    return [ref = plaf::Ref<Control>(&control), index] {
        if (Control* c = ref.Get(); c && index < c->onChange.size())
            c->onChange.erase(c->onChange.begin() + static_cast<std::ptrdiff_t>(index));
    };
}

void Set(const plaf::Ref<plaf::Toggle>& toggle, bool on) {
    if (plaf::Toggle* t = toggle.Get()) t->SetValue(on);
}

} // namespace

void SystemSettingWindow::Awake() {
    TableForm::Awake();
    std::vector<uint32_t> range = DataRules::GetGlobalValueU32Vals(global_value_Id::SettingConfig);
    // The setting holds the smallest and largest player count, in that order. With fewer than two
    // values both become 0, and OnReset then puts the slider at its start.
    if (range.size() >= 2) {
        m_minPlayerCount = range[0];
        m_maxPlayerCount = range[1];
    } else {
        m_minPlayerCount = m_maxPlayerCount = 0;
    }
    // Done once per window rather than at each opening, which would stack up handlers; OnDestroyed
    // is the counterpart.
    AttachHandlers();
}

// The wrapper captures this, so it must be detached before the window goes. A control the template
// does not provide is skipped.
void SystemSettingWindow::OnToggle(const plaf::Ref<plaf::Toggle>& toggle, std::function<void(bool)> handler) {
    if (plaf::Toggle* t = toggle.Get())
        mDetach.push_back(Attach(*t, [this, handler = std::move(handler)](bool on) {
            // Without this test, a redraw would write values back into the settings while it is
            // still reading them.
            if (!mRedrawing) handler(on);
        }));
}

void SystemSettingWindow::AttachHandlers() {
    // The handlers below keep this reference, so the GameSetting object must outlive them.
    GameSetting& s = GameSetting::Instance();
    auto quality = [this](PictureQuality q) {
        return [this, q](bool on) {
            // A toggle also reports being switched off; only the one switched on chooses the
            // quality.
            if (!on) return;
            GameSetting::Instance().SetQuality(q);
            // Asks for a redraw, so that OnReset shows all controls as the settings stand after
            // the quality change.
            Dirty(false);
        };
    };
    OnToggle(m_highQuality, quality(PictureQuality::High));
    OnToggle(m_midQuality, quality(PictureQuality::Medium));
    OnToggle(m_lowQuality, quality(PictureQuality::Low));
    OnToggle(m_selfQuality, quality(PictureQuality::Custom));
    OnToggle(m_limitPlayerCount, [&s](bool on) { s.m_limitDisplayPlayer_save = on; });
    if (plaf::Slider* slider = m_showPlayerCount.Get())
        mDetach.push_back(Attach(*slider, [this](float value) {
            if (!mRedrawing) OnPlayerCountSlider(value);
        }));
    OnToggle(m_bestPerformance, [&s](bool on) { s.m_highFrameRate_save = on; });
    OnToggle(m_mergeTextureTgl, [&s](bool on) { s.m_mergePlayerTexture_save = on; });
    // These GameSetting members are overloaded: with an argument they store the option, without
    // one, as in OnReset, they read it.
    OnToggle(m_OtherPlayer, [&s](bool on) { s.m_bHideOtherPlayer(on); });
    OnToggle(m_OtherSFX, [&s](bool on) { s.m_bHideSFX(on); });
    OnToggle(m_OtherWing, [&s](bool on) { s.m_bHideOtherWing(on); });
    OnToggle(m_OtherSprite, [&s](bool on) { s.m_bHideOtherElve(on); });
    OnToggle(m_OtherSummon, [&s](bool on) { s.m_bHideOtherSummon(on); });
    OnToggle(m_OtherPet, [&s](bool on) { s.m_bHideOtherPet(on); });
    // Monsters always stay visible, whatever the toggle shows.
    OnToggle(m_Monster, [&s](bool) { s.m_bHideMonsterModel(false); });
    OnToggle(m_MonsterSFX, [&s](bool on) { s.m_bHideMonsterSFX(on); });
    OnToggle(m_SceneGrass, [&s](bool on) { s.m_bHideSceneGrass(on); });
    // The toggle means "closed" and the setting "open", so the value is inverted here and again in
    // OnReset.
    OnToggle(m_closeMusic, [&s](bool on) { s.m_musicVolumeOpen_save = !on; });
    OnToggle(m_closeSound, [&s](bool on) { s.m_sfxVolumeOpen_save = !on; });
}

void SystemSettingWindow::OnPlayerCountSlider(float value) {
    const float min = static_cast<float>(m_minPlayerCount);
    // Maps the slider's 0 to 1 onto the range: with 10 to 50, a value of 0.25 gives 0.25 * 40 + 10
    // = 20.
    const float count = value * (static_cast<float>(m_maxPlayerCount) - min) + min;
    GameSetting::Instance().m_displayplayercount_save = count;
    // Updates just the label, so dragging the slider needs no redraw of the window.
    ShowPlayerCount(count);
}

// The fraction is cut off for display only: a stored 20.9 is shown as 20.
void SystemSettingWindow::ShowPlayerCount(float count) {
    if (plaf::Label* label = m_lblPlayerCount.Get())
        label->SetText(DataNames::GetText4UI(Text4UI::SettingFrom_ShowPlayerCount,
                                             {FormatArg(static_cast<int64_t>(std::trunc(count)))}));
}

void SystemSettingWindow::OnOpen() {
    TableForm::OnOpen();
    // The scroll position survives closing otherwise; each opening starts at the top.
    if (plaf::ScrollView* scroll = m_scroll.Get()) scroll->ResetPosition();
}

void SystemSettingWindow::OnReset() {
    TableForm::OnReset();
    // The controls report what the redraw sets; their handlers leave it alone.
    mRedrawing = true;
    // The destructor lowers the flag however the method ends, even by an exception; left raised,
    // it would make the controls ignore the player.
    struct EndRedraw {
        bool& flag;
        ~EndRedraw() { flag = false; }
    } endRedraw{mRedrawing};
    GameSetting& s = GameSetting::Instance();
    const uint8_t q = s.GetQuality();
    // The four comparisons exclude each other, so at most one quality toggle is set on; a value
    // outside the four sets them all off.
    Set(m_highQuality, q == static_cast<uint8_t>(PictureQuality::High));
    Set(m_midQuality, q == static_cast<uint8_t>(PictureQuality::Medium));
    Set(m_lowQuality, q == static_cast<uint8_t>(PictureQuality::Low));
    Set(m_selfQuality, q == static_cast<uint8_t>(PictureQuality::Custom));
    // An empty range (max <= min) shows the slider at its start rather than dividing by zero.
    if (plaf::Slider* slider = m_showPlayerCount.Get()) {
        float value = 0;
        // The reverse of OnPlayerCountSlider: with 10 to 50 and 20 stored, 10 * 100 / 40 / 100
        // gives 0.25.
        if (m_maxPlayerCount > m_minPlayerCount)
            value = (s.m_displayplayercount_save - static_cast<float>(m_minPlayerCount)) * 100.0f /
                    static_cast<float>(m_maxPlayerCount - m_minPlayerCount) / 100.0f;
        slider->SetValue(value);
    }
    Set(m_limitPlayerCount, s.m_limitDisplayPlayer_save);
    // Needed here because the slider's handler, which normally updates the label, is silent during
    // the redraw.
    ShowPlayerCount(s.m_displayplayercount_save);
    Set(m_bestPerformance, s.m_highFrameRate_save);
    Set(m_mergeTextureTgl, s.m_mergePlayerTexture_save);
    Set(m_OtherPlayer, s.m_bHideOtherPlayer());
    Set(m_OtherSFX, s.m_bHideSFX());
    Set(m_OtherWing, s.m_bHideOtherWing());
    Set(m_OtherSprite, s.m_bHideOtherElve());
    Set(m_OtherSummon, s.m_bHideOtherSummon());
    Set(m_OtherPet, s.m_bHideOtherPet());
    Set(m_Monster, s.m_bHideMonsterModel());
    Set(m_MonsterSFX, s.m_bHideMonsterSFX());
    Set(m_SceneGrass, s.m_bHideSceneGrass());
    Set(m_closeMusic, !s.m_musicVolumeOpen_save);
    Set(m_closeSound, !s.m_sfxVolumeOpen_save);
    // Each redraw also passes the current volumes to the audio categories, so opening the tab
    // brings them in line with the settings.
    plaf::Audio::Instance().SetCategoryVolume("Musics", s.GetMusicVolume());
    plaf::Audio::Instance().SetCategoryVolume("Sounds", s.GetSFXVolume());
}

// Switching the toggle on runs its handler, which already sets the quality. The direct call covers
// a missing toggle or one that reports no change because it was already on.
void SystemSettingWindow::OnClickHideSettings() {
    Set(m_selfQuality, true);
    GameSetting::Instance().SetQuality(PictureQuality::Custom);
}

void SystemSettingWindow::OnDestroyed() {
    TableForm::OnDestroyed();
    // Newest first, so that the recorded positions stay right.
    for (auto it = mDetach.rbegin(); it != mDetach.rend(); ++it) (*it)();
    // Emptied so that a second call would not run the removers again on positions that other
    // handlers may have taken.
    mDetach.clear();
}

bool SystemSettingWindow::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    // The toggles and the slider report through their own listeners, so this button is the only
    // control that arrives as a message.
    if (message != "OnClickHideSettings") return false;
    OnClickHideSettings();
    return true;
}

void SystemSettingWindow::Register() {
    auto b = plaf::ComponentFactory::Instance().Register<SystemSettingWindow>("SystemSettingWindow");
    CodeShare::TableFormFields(b);
    using W = SystemSettingWindow;
    // The strings are the keys under which a template supplies the controls. A control left out
    // keeps an empty reference, which the methods above test before use.
    b.Field("m_scroll", &W::m_scroll)
        .Field("m_highQuality", &W::m_highQuality)
        .Field("m_midQuality", &W::m_midQuality)
        .Field("m_lowQuality", &W::m_lowQuality)
        .Field("m_selfQuality", &W::m_selfQuality)
        .Field("m_limitPlayerCount", &W::m_limitPlayerCount)
        .Field("m_showPlayerCount", &W::m_showPlayerCount)
        .Field("m_lblPlayerCount", &W::m_lblPlayerCount)
        .Field("m_bestPerformance", &W::m_bestPerformance)
        .Field("m_mergeTextureTgl", &W::m_mergeTextureTgl)
        .Field("m_OtherPlayer", &W::m_OtherPlayer)
        .Field("m_OtherSFX", &W::m_OtherSFX)
        .Field("m_OtherWing", &W::m_OtherWing)
        .Field("m_OtherSprite", &W::m_OtherSprite)
        .Field("m_OtherSummon", &W::m_OtherSummon)
        .Field("m_OtherPet", &W::m_OtherPet)
        .Field("m_Monster", &W::m_Monster)
        .Field("m_MonsterSFX", &W::m_MonsterSFX)
        .Field("m_SceneGrass", &W::m_SceneGrass)
        .Field("m_closeMusic", &W::m_closeMusic)
        .Field("m_closeSound", &W::m_closeSound);
}
