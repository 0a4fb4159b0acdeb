// Edits through the model, on every platform kind: whatever edit is accepted,
// the written block reads back as the edited record.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "robotconfig/host/HostMessages.h"
#include "robotconfig/host/Platform.h"
#include "robotconfig/model/ConfigurationDocument.h"
#include "robotconfig/model/ConfigurationEdits.h"
#include "robotconfig/program/ProgramText.h"

namespace {

using namespace robotconfig::model;
using json = nlohmann::ordered_json;

/// A random element of a list of words; "none" for an empty list.
std::string pick(std::mt19937 &random, const json &words) {
  if (!words.is_array() || words.empty()) return "none";
  return words[std::uniform_int_distribution<size_t>(0, words.size() - 1)(random)].get<std::string>();
}

/// A random edit among those the document's choices offer, now and then a
/// value no menu offers.
TEdit randomSingleEdit(std::mt19937 &random, const json &doc) {
  // The document's "choices" object holds the menus for record-wide settings, while each entry
  // under "motors", "sensors", "servos" and "uarts" carries its own "port" and per-device
  // "choices".
  const json &choices = doc["choices"];
  // Draws from 0 to 99 and succeeds below nPercent, so chance(15) holds for 15 of the 100 equally
  // likely draws.
  auto chance = [&](int nPercent) { return std::uniform_int_distribution<int>(0, 99)(random) < nPercent; };
  // Yields a random entry of the named list, or nullptr when the list is empty so the case falls
  // through to its break.
  auto device = [&](const char *pzList) -> const json * {
    const json &list = doc[pzList];
    if (list.empty()) return nullptr;
    return &list[std::uniform_int_distribution<size_t>(0, list.size() - 1)(random)];
  };
  static const char *const kNames[] = {"leftDrive", "arm", "bumper", "_x1", "sonar", ""};
  // The bound 5 reaches every entry of kNames.
  const std::string sName = kNames[std::uniform_int_distribution<size_t>(0, 5)(random)];
  // There are twelve outcomes: motors take two (0, 1), sensors two (2, 3), servos one (4), and
  // every outcome from 11 up lands on the firmware default.
  switch (std::uniform_int_distribution<int>(0, 11)(random)) {
    case 0:
    case 1:
      if (const json *pMotor = device("motors")) {
        const std::string sPort = "motor." + (*pMotor)["port"].get<std::string>();
        // Half the motor edits set the type; 15 percent of those write "none" whatever the motor's
        // type menu lists.
        if (chance(50)) return {sPort + ".type", chance(15) ? "none" : pick(random, (*pMotor)["choices"]["type"])};
        static const char *const kFlags[] = {".reversed", ".pidControl", ".encoder"};
        // Outcomes 3 and 4 both reach the default, so a flag edit comes 2 times in 5, and each of
        // the three flags then a third of that.
        switch (std::uniform_int_distribution<int>(0, 4)(random)) {
          case 0: return {sPort + ".name", sName};
          case 1: return {sPort + ".driveSide", pick(random, (*pMotor)["choices"]["driveSide"])};
          case 2: return {sPort + ".encoderPort", pick(random, (*pMotor)["choices"]["encoderPort"])};
          default: return {sPort + kFlags[std::uniform_int_distribution<int>(0, 2)(random)], chance(50) ? "true" : "false"};
        }
      }
      break;
    case 2:
    case 3:
      if (const json *pSensor = device("sensors")) {
        const std::string sPort = "sensor." + (*pSensor)["port"].get<std::string>();
        // A sensor's type is set on the bare port path, with no ".type" suffix, unlike motors.
        if (chance(60)) return {sPort, chance(15) ? "none" : pick(random, (*pSensor)["choices"]["type"])};
        if (chance(50)) return {sPort + ".name", sName};
        return {sPort + ".mode", pick(random, (*pSensor)["choices"]["mode"])};
      }
      break;
    case 4:
      if (const json *pServo = device("servos")) {
        const std::string sPort = "servo." + (*pServo)["port"].get<std::string>();
        return chance(50) ? TEdit{sPort, pick(random, (*pServo)["choices"]["type"])} : TEdit{sPort + ".name", sName};
      }
      break;
    case 5: return {"board", pick(random, choices["board"])};
    case 6: return {"drive.type", pick(random, choices["driveTrain"])};
    // Path and menu are drawn separately, so a gripper path can receive a drive-train word and the
    // reverse: one source of values no menu offers.
    case 7: return {chance(50) ? "drive.type" : "gripper.type", pick(random, chance(50) ? choices["driveTrain"] : choices["gripperArm"])};
    case 8: return {"joystick.type", pick(random, choices["joystickDrive"])};
    case 9:
      // As above, ".use" may receive a baud rate and ".baud" a use word.
      if (const json *pUart = device("uarts"))
        return {"uart." + (*pUart)["port"].get<std::string>() + (chance(50) ? ".use" : ".baud"),
                pick(random, chance(50) ? choices["uartUse"] : choices["baudRate"])};
      break;
    case 10: return {"programType", pick(random, choices["programType"])};
    default: return {"firmware." + pick(random, choices["firmware"]), chance(50) ? "true" : "false"};
  }
  // Reached only when the device list a case needed was empty, so the function still returns one
  // edit.
  return {"motor.nowhere", "tmotorNone"};
}

/// A random edit; a drive-train type comes with a motor for each of its slots.
std::vector<TEdit> randomEdits(std::mt19937 &random, const json &doc) {
  std::vector<TEdit> edits = {randomSingleEdit(random, doc)};
  // The slot path is the part before the first dot plus ".motorN", e.g. "gripper.type" adds
  // "gripper.motor1" to "gripper.motor4", each with a random motor port.
  if (edits[0].sPath == "drive.type" || edits[0].sPath == "gripper.type")
    for (int nSlot = 1; nSlot <= 4; ++nSlot)
      edits.push_back({edits[0].sPath.substr(0, edits[0].sPath.find('.')) + ".motor" + std::to_string(nSlot),
                       pick(random, doc["choices"]["motorPorts"])});
  // The first edit stays the randomly chosen one; the test reports it when a round trip fails.
  return edits;
}

/// Offset of the first byte in which two settings blocks differ; -1 when none.
int firstDifferentByte(const TConfigurationSettings &a, const TConfigurationSettings &b) {
  // Walks all sizeof a bytes of the two objects' representations, so any byte that differs counts,
  // including bytes no field names.
  const auto *pA = reinterpret_cast<const unsigned char *>(&a);
  const auto *pB = reinterpret_cast<const unsigned char *>(&b);
  for (size_t n = 0; n < sizeof a; ++n)
    if (pA[n] != pB[n]) return static_cast<int>(n);
  return -1;
}

/// "" when the block `config` writes reads back as `config`; else the block.
std::string roundTripProblem(const CHostRobotConfiguration &config) {
  // Writing goes through a copy and the comparison uses that copy after the write, so whatever
  // writing stores into the record is on both sides and the caller's record stays as it was.
  CHostRobotConfiguration written(config);
  CString sBlock;
  written.buildSourceCodeForConfiguration(sBlock, false);
  CHostSelectionScope selection;
  CHostRobotConfiguration reread;
  const auto refused = readProgramConfiguration(reread, CProgramText(sBlock.toUtf8()));
  // Passes only when reading raised no diagnostic and the comparison reports the records the same.
  if (refused.empty() && written.compareConfiguration(reread) == configCompareSame) return std::string();
  // Only the first diagnostic is reported, after the block text that caused it.
  if (!refused.empty()) return sBlock.toUtf8() + "refused: " + refused.front().sMessage.toUtf8();
  // What differs, as the documents show it.
  const nlohmann::json before = nlohmann::json::parse(configurationDocument(written, {true, false}).dump());
  const nlohmann::json after = nlohmann::json::parse(configurationDocument(reread, {true, false}).dump());
  return sBlock.toUtf8() + "differs: " + nlohmann::json::diff(before, after).dump() +
         " at settings byte " + std::to_string(firstDifferentByte(written.getSettings(), reread.getSettings()));
}

TEST(ModelRoundTrip, AcceptedEditsReadBackOnEveryPlatformKind) {
  CHostSelectionScope selection;
  CCapturingMessageSink quiet;
  // A fixed seed keeps the edit sequence the same on every run, so a failure can be reproduced.
  std::mt19937 random(20261207);
  for (int nKind = 0; nKind < kNumbOfPlatformKinds; ++nKind) {
    // Hub controllers exist on the brick kinds only.
    const bool bBrick = nKind == platformNxt || nKind == platformBrick4Motor;
    // Brick kinds run twice, once without and once with external controllers.
    for (bool bExternal : bBrick ? std::vector<bool>{false, true} : std::vector<bool>{false}) {
      selectHostPlatform(nKind, -1, bExternal);
      CHostRobotConfiguration config;
      config.clearConfigurationDefinition();
      int nAccepted = 0;
      // Each accepted edit stays in config, so later edits build on the earlier ones.
      for (int nStep = 0; nStep < 40; ++nStep) {
        // The document is rebuilt each step, so its choices follow the record as it now stands.
        const json doc = configurationDocument(config, {true, true});
        const std::vector<TEdit> edits = randomEdits(random, doc);
        const TEdit &edit = edits.front();
        CHostRobotConfiguration before(config);
        // A non-empty result means the edit was refused, and then the record must equal its copy
        // from before the call.
        if (!applyEdits(config, edits).empty()) {
          ASSERT_EQ(config.compareConfiguration(before), configCompareSame) << "a refused edit changed the record";
          continue;
        }
        ++nAccepted;
        const std::string sProblem = roundTripProblem(config);
        ASSERT_EQ(sProblem, "") << "kind " << nKind << (bExternal ? " with controllers" : "") << ", edit "
                                << edit.sPath << "=" << edit.sValue;
      }
      // A selection where all 40 edits were refused fails here, so the round-trip check cannot
      // pass without running.
      EXPECT_GT(nAccepted, 0) << "kind " << nKind;
    }
  }
}

// The document lists the sensor ports that carry a controller chain, each chain whole.
TEST(ModelDocument, HubsListThePortsThatCarryAChain) {
  CHostSelectionScope selection;
  selectHostPlatform(platformNxt, -1, true);
  CCapturingMessageSink quiet;
  CHostRobotConfiguration config;
  readProgramConfiguration(config, CProgramText("#pragma config(Hubs, S2, HTMotor, HTServo, none, none)\n"));
  // Default document options still list the hub as its port plus all four chain slots, "none"
  // slots included.
  EXPECT_EQ(configurationDocument(config, {})["hubs"].dump(),
            R"([{"port":"S2","chain":["HTMotor","HTServo","none","none"]}])");
}

}  // namespace

// Every choice the document offers for a setting is one an edit accepts, and a
// port the document names is the one the block writes (a hub servo included).
TEST(ModelDocument, OfferedChoicesAreAcceptedAndPortsAreTheBlocks) {
  CHostSelectionScope selection;
  CCapturingMessageSink quiet;
  const struct {
    int nKind;
    const char *pzBlock;
  } kCases[] = {
      {platformNxt, "#pragma config(Hubs, S2, MatrxRbtcs, none, none, none)\n"
                    "#pragma config(Sensor, S2, , sensorI2CMuxController)\n"
                    "#pragma config(Motor, motorA, left, tmotorNxt, PIDControl, encoder)\n"
                    "#pragma config(Servo, srvo_Matrix_S2_1, pan, tServoStandard)\n"},
      {platformVexI2c, "#pragma config(Motor, port2, left, tmotorVex393_MC29, openLoop)\n"},
      {platformVexPic, "#pragma config(Motor, port1, left, tmotorStandard, openLoop)\n"},
  };
  for (const auto &test : kCases) {
    // Every case selects external controllers, which the Nxt case needs for its hub servo.
    selectHostPlatform(test.nKind, -1, true);
    CHostRobotConfiguration config;
    ASSERT_TRUE(readProgramConfiguration(config, CProgramText(test.pzBlock)).empty()) << test.pzBlock;
    const json doc = configurationDocument(config, {true, true});
    std::vector<TEdit> offered;
    for (const json &word : doc["choices"]["programType"]) offered.push_back({"programType", word});
    // Takes the first motor whose type is a string and offers every encoder port its menu lists.
    const json &motor = *std::find_if(doc["motors"].begin(), doc["motors"].end(), [](const json &m) { return m["type"].is_string(); });
    for (const json &port : motor["choices"]["encoderPort"]) offered.push_back({"motor." + motor["port"].get<std::string>() + ".encoderPort", port});
    for (const TEdit &edit : offered) {
      CHostRobotConfiguration edited(config);
      // Each edit goes to a fresh copy, so one offered edit cannot affect the next; an empty
      // result means it was accepted.
      EXPECT_EQ(applyEdits(edited, {edit}), std::vector<std::string>()) << edit.sPath << "=" << edit.sValue;
    }
    for (const json &servo : doc["servos"]) {
      if (!servo["type"].is_string()) continue;
      // The servo's port name followed by a comma must appear in the block, e.g.
      // "srvo_Matrix_S2_1," in the Nxt case.
      EXPECT_NE(doc["block"].get<std::string>().find(servo["port"].get<std::string>() + ","), std::string::npos) << doc["block"];
    }
  }
}
