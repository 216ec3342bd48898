// ELS field specifications of the four schedules an ELS text may carry after a form's own
// fields: L (agent intermediary preferences), Z (client preferences), BH (associated
// individuals and organisations) and A (other attachments). Each opens with its XXX row, the
// "^XXX" line that names the schedule.
#pragma once

#include "engine/formdata/ELSFormSpec.h"

namespace tn {

class TLScheduleSpecList : public TELSFormSpecList {
  public:
    void DefineSpecs() override;
};

class TZScheduleSpecList : public TELSFormSpecList {
  public:
    void DefineSpecs() override;
};

class TBHScheduleSpecList : public TELSFormSpecList {
  public:
    void DefineSpecs() override;
};

class TAScheduleSpecList : public TELSFormSpecList {
  public:
    void DefineSpecs() override;
};

}  // namespace tn
