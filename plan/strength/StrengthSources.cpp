/*
 * Lists the published sources behind the strength figures, putting a short lead-in before the
 * wood's own source text.
 */
#include "StrengthSources.h"

#include "WoodStrength.h"

namespace mastplan {

QStringList strengthSources()
{
    return {QStringLiteral("Wood strengths: ") + woodSourceText(),
            QStringLiteral("Mast compression with the stays and the shrouds' shares of the rig loads: Brion Toss, "
                           "The Complete Rigger's Apprentice, p. 167 and Fig. 5-25")};
}

} // namespace mastplan
