export default {
  templates: {
    daily: 'Today in review',
    weekly: 'Weekly review',
    project: 'Project review',
    achievements: 'What I got done today',
    reflection: 'Reflections on today',
    tomorrow: 'Plans for tomorrow',
    weekHighlights: 'Highlights of the week',
    weekProblems: 'Challenges this week',
    nextWeekGoals: 'Goals for next week',
    background: 'Background',
    execution: 'How it went',
    lessons: 'Lessons learned',
    nextSteps: 'Next steps',
  },
  browserTip:
    "This browser can't recognize Chinese speech yet. To use voice review, copy this page's address and open it in Chrome or Safari.",
}
