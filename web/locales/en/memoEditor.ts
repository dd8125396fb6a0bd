export default {
  placeholder: 'Log an entry, e.g. 09:00-10:00 Reading #study. Or just type and let AI sort it into records.',
  label: 'Quick log',
  save: 'Save',
  clear: 'Clear',
  rating: 'Rating',
  ratingValue: '{n} out of 5',
  saveTitle: {
    saving: 'Saving…',
    ready: 'Save records (Enter / Ctrl+Enter)',
    natural: 'Plain sentences work too: try AI parsing next to this',
    noTime: "Can't save: include a time in your entry",
    empty: 'Type something first',
  },
}
