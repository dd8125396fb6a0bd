export default {
  templates: {
    daily: 'Resumen del día',
    weekly: 'Revisión semanal',
    project: 'Revisión del proyecto',
    achievements: 'Logros de hoy',
    reflection: 'Reflexiones de hoy',
    tomorrow: 'Plan para mañana',
    weekHighlights: 'Lo mejor de la semana',
    weekProblems: 'Problemas de la semana',
    nextWeekGoals: 'Metas para la próxima semana',
    background: 'Contexto del proyecto',
    execution: 'Cómo fue',
    lessons: 'Lecciones aprendidas',
    nextSteps: 'Próximos pasos',
  },
  browserTip:
    'Este navegador aún no reconoce la voz en chino. Para usar la revisión por voz, copia la dirección de esta página y ábrela en Chrome o Safari.',
}
