// The mail windows' classes with their template fields: the mail box view and its cells, the
// compose window and its friend cell.
#pragma once

namespace MailClasses {
void Register();
}
