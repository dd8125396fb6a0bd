export default {
  templates: {
    daily: 'Today in review',
    weekly: 'Weekly review',
    project: 'Project review',
    achievements: 'What I achieved today',
    reflection: 'What I learned today',
    tomorrow: 'Plans for tomorrow',
    weekHighlights: 'Highlights of the week',
    weekProblems: 'Problems this week',
    nextWeekGoals: 'Goals for next week',
    background: 'Background',
    execution: 'How it went',
    lessons: 'Lessons learned',
    nextSteps: 'Next steps',
  },
  browserTip:
    'This browser cannot recognise Chinese speech yet. Please use Chrome or Safari: copy this page\'s address and open it in Chrome or Safari to use voice review.',
}
