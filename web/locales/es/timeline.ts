export default {
  monthLabel: '{month} /',
  prevDay: 'Día anterior',
  nextDay: 'Día siguiente',
  loadFail: 'No se pudieron cargar los datos. Inténtalo de nuevo.',
  refresh: 'Actualizar',
  records: { noRecords: 'Aún no hay registros en este periodo' },
  calendar: { timelineCalendar: 'Calendario de la cronología', aiAnalysis: 'Análisis con IA' },
  aiComparison: {
    generatedBy: 'Generado por IA; tómalo solo como referencia',
    clickToGenerate: 'Pulsa «Análisis con IA» para que la IA compare tu plan con lo que hiciste',
  },
}
