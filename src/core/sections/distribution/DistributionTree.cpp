/*
 * Supplies the fixed table of rows that builds the "Distribution Information" part of the section
 * tree. Rows are in depth-first order, and each row sits under the nearest earlier row with a
 * smaller depth. A row with create names the element class made for its node, and isFirstRecord
 * marks the first record of a list. childPath gives child indexes from the parent element, in the
 * order in which the declared elements list their children.
 */
#include "DistributionTree.h"

#include "DistributionInformationSection.h"

namespace tarnwick {

const SectionTreeRows &distributionTreeRows()
{
    using namespace NodeImage;
    // The table is built on the first call and shared afterwards. Example: "Distributor" at depth
    // 2 with childPath {0, 0} sits under "Distribution Information 1" and takes the record's child
    // 0, the Distributor section, then that section's child 0, the distributor's sheet. "Available
    // Time Period" {6, 0} likewise takes child 6 and then its sheet. The three choice pairs, Non
    // Digital/Digital Form, Online/Offline Option and Network Address/Dialup Instructions, start
    // with the first alternative Chosen and the second Unchosen with a grey image, the same looks
    // that the added-record adjustment restores.
    static const SectionTreeRows rows{
        {.depth = 0, .text = "Distribution Information", .image = KeyQuestionDots,
         .create = metaClassOf<TDistributionInformationDynamicSection>,
         .standardNumber = "Distribution Information --", .isTreeNode = true},
        {.depth = 1, .text = "Distribution Information 1", .image = RecordDots,
         .create = metaClassOf<TDistributionInformationRecordSection>, .isFirstRecord = true},
        {.depth = 2, .text = "Distributor", .image = Key, .childPath = {0, 0}},
        {.depth = 2, .text = "Resource Description", .image = KeyQuestion, .childPath = {1}},
        {.depth = 2, .text = "Distribution Liability", .image = Key, .childPath = {2}},
        {.depth = 2, .text = "Standard Order Process", .image = KeyQuestionDots, .childPath = {3}, .isTreeNode = true},
        {.depth = 3, .text = "Standard Order Process 1", .image = RecordDots,
         .create = metaClassOf<TStandardOrderProcessRecordSection>, .isFirstRecord = true},
        {.depth = 4, .text = "Non Digital Form", .image = Key, .state = NodeState::Chosen, .childPath = {0}},
        {.depth = 4, .text = "Digital Form", .image = GreyKeyDots, .state = NodeState::Unchosen, .childPath = {1},
         .isTreeNode = true},
        {.depth = 5, .text = "Digital Form 1", .image = RecordDots, .create = metaClassOf<TDigitalFormRecordSection>,
         .isFirstRecord = true},
        {.depth = 6, .text = "Digital Transfer Information", .image = Key, .childPath = {0}},
        {.depth = 6, .text = "Digital Transfer Option", .image = KeyDots, .childPath = {1}, .isTreeNode = true},
        {.depth = 7, .text = "Digital Transfer Option 1", .image = RecordDots,
         .create = metaClassOf<TDigitalTransferOptionRecordSection>, .isFirstRecord = true},
        {.depth = 8, .text = "Online Option", .image = KeyDots, .state = NodeState::Chosen, .childPath = {0}},
        {.depth = 9, .text = "Computer Contact Information", .image = KeyDots, .childPath = {0}, .isTreeNode = true},
        {.depth = 10, .text = "Computer Contact Information 1", .image = RecordDots,
         .create = metaClassOf<TComputerContactInformationRecordSection>, .isFirstRecord = true},
        {.depth = 11, .text = "Network Address", .image = Key, .state = NodeState::Chosen, .childPath = {0}},
        {.depth = 11, .text = "Dialup Instructions", .image = GreyKey, .state = NodeState::Unchosen, .childPath = {1}},
        {.depth = 9, .text = "Access Instructions", .image = Question, .childPath = {1}},
        {.depth = 9, .text = "Online computer and Operating System", .image = Question, .childPath = {2},
         .copyText = "Online Computer and Operating System"},
        {.depth = 8, .text = "Offline Option", .image = GreyKeyDots, .state = NodeState::Unchosen, .childPath = {1}},
        {.depth = 9, .text = "Offline Media", .image = Key, .childPath = {0}},
        {.depth = 9, .text = "Recording Capacity", .image = KeyQuestion, .childPath = {1}},
        {.depth = 9, .text = "Recording Format", .image = KeyDots, .childPath = {2}, .isTreeNode = true},
        {.depth = 10, .text = "Recording Format 1", .image = Record, .create = metaClassOf<TRecordingFormatDlgSection>,
         .isFirstRecord = true},
        {.depth = 9, .text = "Compatibility Information", .image = KeyQuestion, .childPath = {3}},
        {.depth = 4, .text = "Fees", .image = Key, .childPath = {2}},
        {.depth = 4, .text = "Ordering Instructions", .image = Question, .childPath = {3}},
        {.depth = 4, .text = "Turnaround", .image = Question, .childPath = {4}},
        {.depth = 2, .text = "Custom Order Process", .image = KeyQuestion, .childPath = {4}},
        {.depth = 2, .text = "Technical Prerequisites", .image = Question, .childPath = {5}},
        {.depth = 2, .text = "Available Time Period", .image = Question, .childPath = {6, 0}},
    };
    // The reference is to a function-local static, so it stays valid for the rest of the program.
    return rows;
}

} // namespace tarnwick
