// The numbered topics of the help file: the help context numbers of its V-edit and W pages,
// in ascending order. The list is generated at build time by tn-helpgen together with the
// pages themselves, so the topic map names exactly the pages the help file holds.
#pragma once

#include <span>

namespace tn {

std::span<const int> NumberedHelpTopics();

}  // namespace tn
