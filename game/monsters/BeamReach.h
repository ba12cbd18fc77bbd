#pragma once
// How far a beam, a flame jet or a laser reaches over its life: it waits startDelay, lasts until
// boundTime, and once incrementTime has passed grows by incrementLength per physics step from
// startLineLength up to endLineLength.
namespace tf {

class Reflector;

struct BeamReach {
  float startLineLength = 0, incrementLength = 0, incrementTime = 0, endLineLength = 0, boundTime = 0, startDelay = 0;
  float time = 0, totalTime = 0, lineLength = 0;

  void reflectReach(Reflector& r);
  // One physics step of the live beam.
  void lengthen(float step);
};

}  // namespace tf
