#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// Builds small RIFF/WAVE files in memory for the audio tests.
struct WavWriter {
  uint16_t formatTag = 1;
  uint16_t channels = 1;
  uint32_t frequency = 1000;
  uint16_t bitsPerSample = 16;
  std::vector<uint8_t> data; // the data chunk's bytes

  static void Put16(std::vector<uint8_t>& out, uint32_t value) {
    out.push_back(uint8_t(value));
    out.push_back(uint8_t(value >> 8));
  }
  static void Put32(std::vector<uint8_t>& out, uint32_t value) {
    Put16(out, value & 0xFFFFU);
    Put16(out, value >> 16);
  }
  static void PutTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) {
      out.push_back(uint8_t(tag[i]));
    }
  }

  // `frames` frames of silence in the chosen format.
  WavWriter& Silence(size_t frames) {
    const uint8_t fill = bitsPerSample == 8 ? 128 : 0;
    data.assign(frames * channels * (bitsPerSample / 8U), fill);
    return *this;
  }

  std::vector<uint8_t> Bytes(bool withFormat = true, bool withData = true) const {
    std::vector<uint8_t> out;
    PutTag(out, "RIFF");
    Put32(out, 0); // patched below
    PutTag(out, "WAVE");
    // An odd-sized chunk the reader must step over (with its pad byte).
    PutTag(out, "LIST");
    Put32(out, 3);
    PutTag(out, "abc"); // three bytes and the pad
    if (withFormat) {
      PutTag(out, "fmt ");
      Put32(out, 16);
      Put16(out, formatTag);
      Put16(out, channels);
      Put32(out, frequency);
      Put32(out, frequency * channels * (bitsPerSample / 8U));
      Put16(out, uint16_t(channels * (bitsPerSample / 8U)));
      Put16(out, bitsPerSample);
    }
    if (withData) {
      PutTag(out, "data");
      Put32(out, uint32_t(data.size()));
      for (uint8_t byte : data) {
        out.push_back(byte);
      }
    }
    const uint32_t riffSize = uint32_t(out.size() - 8);
    std::memcpy(out.data() + 4, &riffSize, 4); // little-endian hosts only, as the tests run
    return out;
  }
};
