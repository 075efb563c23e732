// Whether a link of the catalogue can work.
#pragma once

#include "query/catalogue/link_list.h"

namespace tsdb {

enum class Feedback { kSilent, kShowMessages };

// A link whose from-fields and key differ in width is valid, with a warning. Fails only for a link
// that names an index or key field that its table lacks.
Status QEValidateLink(const QELinkRecord& link, const QELinkList& links, Feedback feedback,
                      bool& valid);

}  // namespace tsdb
