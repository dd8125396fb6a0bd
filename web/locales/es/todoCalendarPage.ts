export default {
  back: 'Volver a las tareas',
  title: 'Calendario de trabajo',
  monthLabel: '{month}/{year}',
  today: 'Hoy',
  hint: 'Pulsa un día para ver sus tareas',
  loading: 'Cargando…',
  more: '+{count} más',
  emptyDay: 'Pulsa para añadir',
  untitled: 'Tarea sin título',
  newTask: 'Nueva tarea',

  prevMonth: 'Mes anterior',
  nextMonth: 'Mes siguiente',
  loadFail: 'No se pudo cargar. Inténtalo de nuevo.',
  retry: 'Reintentar',
  deleteFailed: 'No se pudo eliminar. Inténtalo de nuevo.',
  summary: { monthTasks: 'Este mes', completed: 'Completadas', busyDays: 'Días con planes' },
}
