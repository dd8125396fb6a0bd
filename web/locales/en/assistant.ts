export default {
  unknownFallback: 'I didn\'t quite get that. Try "Meeting at 3pm tomorrow" (adds a to-do), "Spent 2 hours on the proposal this morning" (logs time), or "Put this idea in the Inbox".',
  // Home page assistant card
  cardCaption: 'Need to fill in some time? Just tell Nimbo.',
  open: 'Open assistant',
}
