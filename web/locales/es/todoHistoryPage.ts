export default {
  back: 'Volver a las tareas',
  title: 'Historial de tareas',
  subtitle: 'Todas tus tareas pasadas',
  search: 'Buscar tareas…',
  loading: 'Cargando…',
  empty: 'Ninguna tarea coincide',
  emptyFuture: 'No hay tareas pendientes más adelante',
  onlyRecurring: 'No hay tareas únicas; los planes recurrentes están arriba',
  moreHistory: 'Cargar anteriores (días cargados: {days})',
  moreFuture: 'Cargar más adelante (días mostrados: {days})',
}
