// The alliance and hostility messages of the local player's guild model: the alliance
// question of another guild, and the guild chat lines of new and ended relations.
#include <map>
#include <string>

#include "app/StringBuilderManager.h"
#include "buffer/NetBuffer.h"
#include "data/DataManager.h"
#include "features/guild/records/Gang.h"
#include "features/guild/records/GuildSupport.h"
#include "ui/MessageManager.h"
#include "ui/text/MarkupEscape.h"

using guildsupport::Post;
using guildsupport::Session;

namespace {
constexpr const char* kGuildNameColour = "[F3A059]";
constexpr const char* kUnionQuestionFormat = "[F3A059]{0}[-]{1}{2}\n{3}";
constexpr uint32_t kUnionQuestionTexts[] = {12630, 17200, 12687};
constexpr uint32_t kAgreeButtonText = 10631, kRefuseButtonText = 10632;
constexpr uint32_t kAllianceMadeText = 17209, kHostilityText = 17208;
constexpr uint32_t kAllianceEndedText = 17211, kHostilityEndedText = 17210;
constexpr uint32_t kRemoveQuestionOnly = 0, kRemoveAlliance = 1, kRemoveHostility = 2;

// A guild-channel line, also an empty one.
void SendGuildLine(const std::string& text) {
    if (GameSession* session = Session()) session->SendChatMsg(ChatDef::ChannelType::tGuild, ObjGUID::ObjGUID_NULL, text);
}

// The text-table format filled with the colour mark-up and a guild name shown literally.
std::string GuildLine(uint32_t formatId, const std::string& gangName) {
    return DataManager::GetText4UI(formatId, {std::string(kGuildNameColour), EscapeMarkup(gangName)});
}

// Of the two guilds a message names, the one that is not the own guild.
const std::string& OtherName(const Gang& gang, const std::string& nameA, const std::string& nameB) {
    return gang.m_selfGangName() == nameB ? nameA : nameB;
}
} // namespace

void Gang::ForgetUnionQuestion(uint32_t targetId) {
    Dic_UnionMsgBox.erase(targetId);
}

void Gang::HandleGangUnion(NetBuffer& packet) {
    auto gangId = packet.Read<uint32_t>();
    auto targetId = packet.Read<uint32_t>();
    auto guildName = packet.Read<std::string>();
    std::vector<FormatArg> args{EscapeMarkup(guildName)};
    for (uint32_t id : kUnionQuestionTexts) args.emplace_back(DataManager::GetText4UI(id));
    const std::string text = StringBuilderManager::FormatArgsOrKeep(kUnionQuestionFormat, args, "alliance question");
    if (Dic_UnionMsgBox.count(targetId)) return;
    // The box may outlive this model (the hero cleared while it is open): its callbacks hold a
    // reference that is null by then, and the answer still goes to the server.
    const plaf::Ref<Gang> self(this);
    auto answer = [self, gangId, targetId](bool agreed) {
        if (GameSession* session = Session()) session->SendUnionResp(gangId, targetId, agreed);
        Gang* gang = self.Get();
        if (!gang) return;
        if (agreed) gang->RequestSelfInfo();
        gang->ForgetUnionQuestion(targetId);
        if (agreed) {
            Post(MPETypes::FRIENDCOUNT);
            Post(MPETypes::RefreshGangList);
        }
    };
    MessageBox* box = MessageManager::Instance().PopMsgBox(
        text, DataManager::GetText4UI(kAgreeButtonText), [answer](MessageBox*) { answer(true); },
        DataManager::GetText4UI(kRefuseButtonText), [answer](MessageBox*) { answer(false); }, nullptr, nullptr, false,
        false);
    if (!box) return;
    m_unionMsgBox = plaf::Ref<MessageBox>(box);
    // Closing the box in any way forgets the questions it held (a later question refills the
    // one message box), so a later proposal of those guilds is asked again.
    box->Closelistener = [self](MessageBox* closed) {
        Gang* gang = self.Get();
        if (!gang) return;
        if (gang->m_unionMsgBox.Get() == closed) gang->m_unionMsgBox = plaf::Ref<MessageBox>();
        std::erase_if(gang->Dic_UnionMsgBox, [closed](const auto& entry) {
            MessageBox* held = entry.second.Get();
            return !held || held == closed;
        });
    };
    Dic_UnionMsgBox[targetId] = plaf::Ref<MessageBox>(box);
}

void Gang::HandleGuildUnionResp(NetBuffer& packet) {
    packet.Read<uint32_t>();
    auto nameA = packet.Read<std::string>();
    packet.Read<uint32_t>();
    auto nameB = packet.Read<std::string>();
    if (!packet.Read<bool>()) return;
    SendGuildLine(GuildLine(kAllianceMadeText, OtherName(*this, nameA, nameB)));
    RequestSelfInfo();
    Post(MPETypes::FRIENDCOUNT);
}

void Gang::HandleGuildHostileResp(NetBuffer& packet) {
    packet.Read<uint32_t>();
    packet.Read<std::string>();
    packet.Read<uint32_t>();
    auto nameB = packet.Read<std::string>();
    SendGuildLine(GuildLine(kHostilityText, nameB));
    RequestSelfInfo();
    Post(MPETypes::RefreshGangList);
    Post(MPETypes::FRIENDCOUNT);
    Post(MPETypes::GETGANGDATA);
}

void Gang::HandleGuildSocialRemoveResp(NetBuffer& packet) {
    auto targetGangId = packet.Read<uint32_t>();
    auto nameA = packet.Read<std::string>();
    packet.Read<uint32_t>();
    auto nameB = packet.Read<std::string>();
    auto kind = packet.Read<uint32_t>();
    uint32_t lineText = 0;
    if (kind == kRemoveQuestionOnly) {
        auto it = Dic_UnionMsgBox.find(targetGangId);
        if (it != Dic_UnionMsgBox.end()) {
            MessageBox* box = it->second.Get();
            Dic_UnionMsgBox.erase(it);
            if (box && !box->IsClosed()) box->SafeClose();
        }
    } else if (kind == kRemoveAlliance || kind == kRemoveHostility) {
        ForgetUnionQuestion(targetGangId);
        lineText = kind == kRemoveAlliance ? kAllianceEndedText : kHostilityEndedText;
    }
    // Every answer posts its line, an empty one when the kind names no relation.
    SendGuildLine(lineText != 0 ? GuildLine(lineText, OtherName(*this, nameA, nameB)) : std::string());
    RequestSelfInfo();
    Post(MPETypes::RefreshGangList);
    Post(MPETypes::FRIENDCOUNT);
}
