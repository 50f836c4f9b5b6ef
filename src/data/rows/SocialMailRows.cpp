// The reading and writing code of the records of SocialMailRows.h and their vtables, emitted
// once here rather than in every file that copies or destroys one.
#include "data/rows/SocialMailRows.h"

ROW_RECORD_INSTANCE(social_friend)
ROW_RECORD_INSTANCE(social_ignore)
ROW_RECORD_INSTANCE(social_foe)
ROW_RECORD_INSTANCE(social_apply)
ROW_RECORD_INSTANCE(social_chat)
ROW_RECORD_INSTANCE(FriendShip)
ROW_RECORD_INSTANCE(GetFriendShip)
ROW_RECORD_INSTANCE(inst_social_char)
ROW_RECORD_INSTANCE(inst_mail)
ROW_RECORD_INSTANCE(inst_mail_s)
ROW_RECORD_INSTANCE(InstMailAttachment)
ROW_RECORD_INSTANCE(team_target_flag)
