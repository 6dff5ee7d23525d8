#pragma once

#include <vector>

namespace diarization {

/**
 * The frame energies of a recording (dB) described by two Gaussians: the quieter one is the bed that lies
 * under the whole recording, whatever it is made of, the louder one the speakers above it. A steady bed
 * (hum, hiss, rumble) is narrow; a bed of far voices (babble) is several dB wide and overlaps the speakers.
 */
struct EnergyModes {
    struct Mode {
        double weight = 0.5;
        double mean = 0;
        double deviation = 1;
    };
    Mode bed;
    Mode voices;

    /** Fits the two modes by expectation-maximisation, starting from a low and a high percentile. */
    [[nodiscard]] static EnergyModes fit(const std::vector<float> &energyDb, double low, double high);

    /** The energy between the two means where a frame is as likely to belong to either mode. */
    [[nodiscard]] double crossing() const;

    /** Whether the bed is one of far voices (babble): several dB wide, where a steady bed spreads over a dB or two. */
    [[nodiscard]] bool bedOfFarVoices() const { return bed.deviation >= 3; }
};

} // namespace diarization
