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
}
