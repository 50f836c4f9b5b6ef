/*
 * Round-trips the friend, chat and mail rows against generated records, then reads mails as they
 * stand in a message body. ReadMailList takes the body apart by the rows' own loaders, so a row
 * that reads one byte too many or too few also spoils the sender and each mail after it.
 */
#include <gtest/gtest.h>

#include "data/MoreRowChecks.h"
#include "data/RegistryScope.h"
#include "data/rows/SocialMailRows.h"

namespace socialmailrowstest {

namespace {

const std::vector<std::string> kLayouts{"social_mail.layout"};

struct Mail {
    inst_mail mail;
    std::string sender;
};

// The mail list of an SMSG_MAIL body: int32 sub-code, then for sub-code 1 mails up to the
// end, each an inst_mail and the sender's name as a message string.
std::vector<Mail> ReadMailList(NetBuffer& in) {
    std::vector<Mail> out;
    // The sub-code is consumed in either case; for one other than 1 the rest of the body stays
    // unread.
    if (in.Read<int32_t>() != 1) return out;
    // The body carries no mail count, so the end of the buffer is the only stop and trailing bytes
    // would be read as another mail.
    while (!in.IsReadableEmpty()) {
        Mail m;
        m.mail.LoadFromBuffer(in);
        m.sender = in.Read<std::string>();
        out.push_back(std::move(m));
    }
    return out;
}

} // namespace

TEST(SocialMailRows, RecordsRoundTripGeneratorRecords) {
    RegistryScope registry;
    morerows::CheckRecordFile<social_friend>(kLayouts, "social_friend");
    morerows::CheckRecordFile<social_ignore>(kLayouts, "social_ignore");
    morerows::CheckRecordFile<social_foe>(kLayouts, "social_foe");
    morerows::CheckRecordFile<social_apply>(kLayouts, "social_apply");
    morerows::CheckRecordFile<social_chat>(kLayouts, "social_chat", 5);
    morerows::CheckRecordFile<GetFriendShip>(kLayouts, "GetFriendShip");
    morerows::CheckRecordFile<inst_social_char>(kLayouts, "inst_social_char", 5);
    morerows::CheckRecordFile<inst_mail>(kLayouts, "inst_mail", 5);
    morerows::CheckRecordFile<inst_mail_s>(kLayouts, "inst_mail_s");
    morerows::CheckRecordFile<InstMailAttachment>(kLayouts, "InstMailAttachment");
}

TEST(SocialMailRows, MailListReadsEveryMailWithItsSenderToTheEnd) {
    RegistryScope registry;
    // Both records come from one file back to back, so the second loads correctly only if the
    // first stops at its exact end.
    auto file = morerows::GenerateRecords(kLayouts, "inst_mail", 2);
    NetBuffer records(file.bytes, 0, static_cast<int>(file.bytes.size()));
    inst_mail first, second;
    first.LoadFromBuffer(records);
    second.LoadFromBuffer(records);

    NetBuffer msg;
    msg.Write(int32_t{1});
    first.SaveToBuffer(msg);
    msg.Write(std::string("Ann"));
    second.SaveToBuffer(msg);
    // A name outside ASCII, whose byte length differs from its character count.
    msg.Write(std::string("名字"));
    auto bytes = msg.ReadableBytes();
    NetBuffer in(bytes, 0, static_cast<int>(bytes.size()));
    auto mails = ReadMailList(in);
    ASSERT_EQ(mails.size(), 2u);
    EXPECT_TRUE(mails[0].mail == first);
    EXPECT_EQ(mails[0].sender, "Ann");
    EXPECT_TRUE(mails[1].mail == second);
    EXPECT_EQ(mails[1].sender, "名字");
    // The comparisons above use rows read by the same loader; the generator's expected text is an
    // independent check of the field values.
    EXPECT_EQ(DumpRow(mails[0].mail, "[0].") + DumpRow(mails[1].mail, "[1]."), file.expected);

    // A body with just the sub-code is a valid empty list.
    NetBuffer empty;
    empty.Write(int32_t{1});
    EXPECT_TRUE(ReadMailList(empty).empty());
}

TEST(SocialMailRows, EmptyAttachmentListsReadBackAbsentAndTheDerivedMailWritesItsBaseFirst) {
    RegistryScope registry;
    inst_mail_s mail;
    mail.mailID = 7;
    mail.mailSubject = "s";
    mail.mailTargetTime = 200;
    NetBuffer b;
    mail.SaveToBuffer(b);

    // Loading the derived bytes as the base type must stop where the base ends. What is left is
    // the single byte 200, the target time, which shows that the derived field comes last.
    inst_mail base;
    base.LoadFromBuffer(b);
    EXPECT_EQ(base.mailID, 7u);
    EXPECT_EQ(base.mailSubject, "s");
    EXPECT_TRUE(base.mailItems.empty());
    EXPECT_TRUE(base.mailCheques.empty());
    EXPECT_EQ(b.Read<uint8_t>(), 200);
    EXPECT_TRUE(b.IsReadableEmpty());
}

} // namespace socialmailrowstest
