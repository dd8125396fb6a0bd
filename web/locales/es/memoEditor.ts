export default {
  placeholder: 'Registra algo, p. ej.: 09:00-10:00 Lectura #estudio. O escribe sin más y deja que la IA lo ordene.',
  label: 'Registro rápido',
  save: 'Guardar',
  clear: 'Borrar',
  rating: 'Valoración',
  ratingValue: '{n} de 5',
  saveTitle: {
    saving: 'Guardando…',
    ready: 'Guardar registros (Enter / Ctrl+Enter)',
    natural: 'También puedes escribir con tus palabras: prueba el análisis con IA de al lado',
    noTime: 'No se puede guardar: incluye una hora en el registro',
    empty: 'Escribe algo primero',
  },
}
