// Texts of the growth levels: what each level means and what its seal's glyph stands for.
export default {
  levelDesc: {
    l1: 'You pick up the first thread of time and start to notice where your hours go.',
    l2: 'You keep the time you promised yourself; logging has become a daily habit.',
    l3: 'You find your own rhythm and know when each kind of work goes best.',
    l4: 'You dig deep into what matters, and your time starts to turn into results.',
    l5: 'You can plan a whole stretch of time, not just a single day.',
    l6: 'You shape your days on purpose, and your time serves your goals.',
    l7: 'You have a fixed point inside: however busy it gets, you stay on your own course.',
    l8: 'Velquora: log today, keep it for good. You and your time make each other.',
  },
  glyph: {
    l1: 'A speck of light held in cupped hands',
    l2: 'An hourglass',
    l3: 'A steady pulse',
    l4: 'Deep roots',
    l5: 'A time grid with one square filled',
    l6: 'A compass drawing a circle',
    l7: 'A fixed point on an orbit',
    l8: 'Two interlocking rings',
  },
}
