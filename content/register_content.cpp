#include "content/register_content.h"

#include "content/vehicles/locomotive_templates.h"
#include "content/vehicles/wagon_templates.h"

namespace railmoor {

void RegisterContent() {
    vehicles::RegisterLocomotiveTemplates();
    vehicles::RegisterWagonTemplates();
}

}  // namespace railmoor
