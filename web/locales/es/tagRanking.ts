export default {
  label: 'Ordenar etiquetas rápidas por',
  frequent: 'Más usadas',
  recent: 'Recientes',
  count: 'Etiquetas: {count}',
}
